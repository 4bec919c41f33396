#pragma once

#include <array>

// The game's constant configuration.
namespace game::GameConfig {

namespace RES_PACKAGEPATH_ {
// Prefixes of image and sound paths built at run time.
inline constexpr const char* RES_IMAGE_ = "images/";
inline constexpr const char* RES_MUSIC_ = "musics/";
}  // namespace RES_PACKAGEPATH_

namespace RESPATH_ {
// Sprite sheets put into the sprite-frame cache before any screen needs them.
inline constexpr std::array<const char*, 1> CCZPATH_ = {
    "images/layer/gameLayer/ParlourRoom/spr_biscuit_frame.plist",
};
}  // namespace RESPATH_

namespace MUSIC_ {
// The home screen's track, and the one of the choose screen and the rooms; every track plays at VOLUME_.
inline constexpr const char* HOME_ = "musics/music_mainBGM.mp3";
inline constexpr const char* ROOMS_ = "musics/music_Arealayer_BGM.mp3";
// Bedtime's: it fades in as the night falls.
inline constexpr const char* LULLABY_ = "musics/music_lullaby.mp3";
inline constexpr float VOLUME_ = 0.5f;
}  // namespace MUSIC_

}  // namespace game::GameConfig
