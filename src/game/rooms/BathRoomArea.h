#pragma once

#include "engine/base/Ref.h"
#include "game/rooms/RoomArea.h"

namespace game {

// The bathroom, where the dog is washed and dried. A new bathroom brings the dog in dirty.
class BathRoomArea : public RoomArea {
  public:
    static engine::Ptr<BathRoomArea> create(AreaLayer& parent) { return engine::make<BathRoomArea>(parent); }
    explicit BathRoomArea(AreaLayer& parent);

    // The dog is hidden until its dirt is on, from the next frame.
    void onEnter() override;
};

}  // namespace game
