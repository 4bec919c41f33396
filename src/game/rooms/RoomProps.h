#pragma once

#include "engine/base/Geometry.h"

namespace game {

class RoomArea;

// The props of the rooms that answer a tap, one table per room: each has its place on the room's
// background (its own points, y up), a sound of what it is, and a bounce of the decoration that stands
// there, if one does; the small props placed as pictures of their own wiggle with a sound of theirs
// first. The stars show on all of them.
class RoomProps {
  public:
    // True when a prop of `room` lies under the window point and answered.
    static bool answerTap(RoomArea& room, engine::Vec2 windowPoint);
};

}  // namespace game
