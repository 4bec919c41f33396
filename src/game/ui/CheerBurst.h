#pragma once

#include "engine/base/Geometry.h"

namespace engine {
class Node;
}

namespace game {

// The cheer at the end of a little task: stars and hearts burst up from a point and fall back, over a
// bright run of notes and a happy yip.
class CheerBurst {
  public:
    static constexpr float kSeconds = 1.5f;

    // At `at` in `parent`'s space; the burst takes itself away when it is over.
    static void at(engine::Node* parent, engine::Vec2 at);
};

}  // namespace game
