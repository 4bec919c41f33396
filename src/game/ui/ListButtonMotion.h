#pragma once

#include "engine/actions/Action.h"
#include "engine/base/Geometry.h"

namespace game {

// How the buttons of the rooms' two lists move out of and back into their list: through a point just
// below the list's origin, hidden while they are there.
class ListButtonMotion {
  public:
    // Shows the button once it has left the origin, overshoots `place` by 5 points and settles on it.
    static engine::Ptr<engine::Action> unfold(engine::Vec2 place);
    // Hides the button on its way and puts it back at `origin`.
    static engine::Ptr<engine::Action> fold(engine::Vec2 origin);
};

}  // namespace game
