#pragma once

#include "engine/base/Ref.h"
#include "game/rooms/RoomArea.h"

namespace game {

// The parlour, where the dog is fed and wiped; the dog wears its clip here.
class ParlourRoomArea : public RoomArea {
  public:
    static engine::Ptr<ParlourRoomArea> create(AreaLayer& parent) {
        return engine::make<ParlourRoomArea>(parent);
    }
    explicit ParlourRoomArea(AreaLayer& parent);

    // 0.1 s later, puts the dog's clip back as its flag says, after a care game changed its skeleton.
    void resetState();
};

}  // namespace game
