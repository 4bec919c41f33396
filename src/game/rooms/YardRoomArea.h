#pragma once

#include "engine/base/Ref.h"
#include "game/rooms/RoomArea.h"

namespace game {

// The yard, where the dog plays and is cuddled.
class YardRoomArea : public RoomArea {
  public:
    static engine::Ptr<YardRoomArea> create(AreaLayer& parent) { return engine::make<YardRoomArea>(parent); }
    explicit YardRoomArea(AreaLayer& parent);
};

}  // namespace game
