#pragma once

#include <functional>

#include "engine/base/Geometry.h"
#include "engine/nodes/Node.h"

namespace game {

class BaseScreenLayer;

// Beneath everything on a screen: takes every touch that nothing on the screen took while the screen
// is on top, so that no touch goes unanswered. A prop of the screen answers first if `props` says so;
// else the touch gets the sparkle.
class ScreenTaps : public engine::Node {
  public:
    // True when a prop under the window point answered.
    using PropAnswer = std::function<bool(engine::Vec2 windowPoint)>;

    static void addTo(BaseScreenLayer& screen, PropAnswer props = {});
};

}  // namespace game
