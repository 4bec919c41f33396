#pragma once

namespace game {

class AreaLayer;
class DropSource;

// A node of a room that a care-game icon can be dropped on (the dog, the bowl): the room hands it the
// drop when the big icon's centre lies in its box.
class DropTarget {
  public:
    virtual ~DropTarget() = default;
    virtual void runEventWithTouch(DropSource& gameNode, AreaLayer& layer) = 0;
};

}  // namespace game
