#pragma once

#include <string>

#include "game/care/CareGameLayer.h"
#include "game/care/GameListNode.h"
#include "game/care/GameNode.h"
#include "game/dog/GameKeyDomain.h"
#include "game/dog/PetNode.h"
#include "game/rooms/AreaLayer.h"
#include "game/rooms/RoomArea.h"
#include "game/ui/GameIcon.h"
#include "game/ui/UILayerManager.h"
#include "support/GameHarness.h"

namespace test {

// Plays one care game of a room as a child does: the finger goes down on its icon and carries it to
// the dog, and lets go (a tool game is played while the finger is down). `during` is called once the
// game is under way; then the game is left to end (the throw games by their back button) and the room
// is on top again. False when the room has no icon of the key or the game never ended.
template <class During>
bool playCareGame(GameHarness& h, game::AreaLayer& room, const std::string& key, During during) {
    game::GameNode& handler = *room.mGameListNode->mGameNode;
    game::GameIcon* icon = nullptr;
    for (game::GameIcon* candidate : handler.gameNodeList)
        if (candidate->gameType == key) icon = candidate;
    if (!icon) return false;
    const engine::Size size = icon->getContentSize();
    const engine::Vec2 from = icon->convertToWorldSpace({size.width / 2, size.height / 2});
    game::PetNode& pet = *room.areaNode->petNode;
    const engine::Size petSize = pet.getContentSize();
    const engine::Vec2 to = pet.convertToWorldSpace({petSize.width / 2, petSize.height / 2});
    const game::E_GAME_OPENS opens = game::gameKeyRow(key)->opens;

    h.touchDown(from.x, from.y);
    h.advance(0.1f);
    if (opens != game::E_GAME_OPENS::ON_RELEASE)
        for (int step = 1; step <= 10; ++step) {
            const float t = float(step) / 10;
            h.touchMove(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t);
            h.advance(0.05f);
        }
    if (opens == game::E_GAME_OPENS::AS_TOOL) {
        h.advance(0.3f);
        during();
        h.touchUp(to.x, to.y);
    } else {
        h.touchUp(opens == game::E_GAME_OPENS::ON_RELEASE ? from.x : to.x,
                  opens == game::E_GAME_OPENS::ON_RELEASE ? from.y : to.y);
        h.advance(1.2f);
        during();
    }
    auto& stack = game::UILayerManager::instance();
    for (int tenth = 0; tenth < 300 && stack.getRecentLayer() != &room; ++tenth) {
        if (auto* game = dynamic_cast<game::CareGameLayer*>(stack.getRecentLayer());
            game && game->mBtn_goback && game->mBtn_goback->isVisible() && tenth == 20) {
            engine::Node* item = game->mBtn_goback->getChildByName("MenuItem");
            const engine::Size s = item->getContentSize();
            const engine::Vec2 at = item->convertToWorldSpace({s.width / 2, s.height / 2});
            h.tap(at.x, at.y);
        }
        h.advance(0.1f);
    }
    h.advance(1);
    return stack.getRecentLayer() == &room;
}

}  // namespace test
