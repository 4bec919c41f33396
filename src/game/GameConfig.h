#pragma once

#include <array>
#include <string_view>

namespace game {

// The game's constant configuration: module and resource folders and what the launch preloads.
struct GameConfig {
    struct ModulePackagePath {
        std::string_view APP_PATH_ = "app/";
        std::string_view PACKAGE_PATH_ = "packages/";
    };
    struct ResPackagePath {
        std::string_view RES_IMAGE_ = "images/";
        std::string_view RES_MUSIC_ = "musics/";
    };
    struct ResPath {
        std::array<std::string_view, 1> CCZPATH_ = {
            "images/layer/gameLayer/ParlourRoom/spr_biscuit_frame.plist",
        };
    };

    static constexpr ModulePackagePath MODULE_PACKAGEPATH_{};
    static constexpr ResPackagePath RES_PACKAGEPATH_{};
    static constexpr ResPath RESPATH_{};
};

}  // namespace game
