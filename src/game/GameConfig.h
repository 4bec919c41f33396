#pragma once

#include <array>

// The game's constant configuration.
namespace game::GameConfig {

namespace RESPATH_ {
// Sprite sheets put into the sprite-frame cache before any screen needs them.
inline constexpr std::array<const char*, 1> CCZPATH_ = {
    "images/layer/gameLayer/ParlourRoom/spr_biscuit_frame.plist",
};
}  // namespace RESPATH_

}  // namespace game::GameConfig
