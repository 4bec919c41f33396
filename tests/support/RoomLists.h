#pragma once

#include "game/care/GameListNode.h"
#include "game/rooms/AreaLayer.h"
#include "game/rooms/FuncListNode.h"

namespace test {

// Both lists of a room are `away` from home, the care-game list to the right, the navigation list to
// the left; at 0, both are home.
inline bool listsAway(const game::AreaLayer& room, float away = 0) {
    return room.mGameListNode->getPosition() ==
               game::GameListNode::screenPosition() + engine::Vec2(away, 0) &&
           room.mFuncListNode->getPosition() == game::FuncListNode::screenPosition() - engine::Vec2(away, 0);
}

}  // namespace test
