#pragma once

#include "engine/base/Geometry.h"

namespace game {

// The answer to a touch that has nothing else to do: a small puff of pale stars at the finger and a
// soft chime. It lives on the running scene above every screen, so it outlasts what was touched.
class TapSparkle {
  public:
    // At a window point, with the chime.
    static void at(engine::Vec2 windowPoint);
    // The stars alone, for an answer that brings its own sound.
    static void starsAt(engine::Vec2 windowPoint);
};

}  // namespace game
