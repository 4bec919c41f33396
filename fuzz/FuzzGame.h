#pragma once

#include <functional>
#include <optional>

#include "platform/Settings.h"
#include "platform/desktop/DesktopPlatform.h"
#include "support/GameHarness.h"

namespace fuzz {

// The whole game, booted headless as the program boots it, with the desktop's native layer (opening no
// browser) and its log dropped. Made once per target; booted again only when an input ends it.
class FuzzGame {
  public:
    // `configure` may change the settings before each boot (a service address, say).
    explicit FuzzGame(std::function<void(platform::Settings&)> configure = nullptr);

    platform::DesktopPlatform& native() { return *native_; }
    // Frames of 1/60 s; boots the game again if it ended.
    void advance(float seconds);

  private:
    void boot();

    std::function<void(platform::Settings&)> configure_;
    std::optional<test::GameHarness> harness_;
    std::optional<platform::DesktopPlatform> native_;
};

}  // namespace fuzz
