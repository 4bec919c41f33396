#pragma once

#include <string>

#include "engine/sdl/SdlBackend.h"
#include "support/GameHarness.h"

namespace game {
class AreaLayer;
}

namespace test {

// The real game booted as the harness boots it, past its launch, on the SDL backend drawing offscreen
// (SDL's software renderer, the window's drawing code). Setting a screen up draws nothing; draw() does.
class SdlGame {
    // Made first and gone last, so that every texture and sound goes while the backend lives.
    engine::SdlBackend sdl_;

  public:
    // `shortcuts`: as SdlBackend's; `startAt`: the virtual seconds it has run when made (by default past
    // the launch).
    explicit SdlGame(bool shortcuts = true, float startAt = kPastTheLaunch);
    bool booted() const { return booted_; }
    // A room pushed on the stack, with its care-game list unfolded.
    game::AreaLayer& enter(const std::string& kind);
    void draw();
    engine::SdlBackend& backend() { return sdl_; }

    GameHarness h;

  private:
    bool booted_ = false;
};

}  // namespace test
