#pragma once

#include "game/ui/DropSource.h"

namespace game {

// A node of a room that a care-game icon can be dropped on (the dog, the bowl): when the big icon's
// centre lies in its box, the room asks it whether the icon's game opens there, and opens it.
class DropTarget {
  public:
    virtual ~DropTarget() = default;
    // `roomHasBowl`: whether the room serves food in a bowl.
    virtual bool runEventWithTouch(const DropSource& gameNode, bool roomHasBowl) = 0;
};

}  // namespace game
