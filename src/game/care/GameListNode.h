#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/nodes/Menu.h"
#include "game/care/GameNode.h"
#include "game/dog/GameKeyDomain.h"
#include "game/ui/GameIcon.h"

namespace game {

class CareRoom;

// The column of care-game buttons on the right of a room screen, one per game of the room, unfolding
// downwards from the list node's position. Its icons are taken out with a finger (GameNode); a tap
// on one shows how.
class GameListNode : public engine::Node {
  public:
    struct Params {
        std::string areaType;          // the room (E_AREA_TYPE)
        CareRoom* tarLayer = nullptr;  // the room screen, which owns the list
    };

    // Where its room puts it on the middle anchor: near the right edge, above the middle.
    static constexpr engine::Vec2 kScreenPosition{1024 - 70, 768 / 2 + 270};
    // kScreenPosition kept at its distance from the window's right edge (GameTools::rightEdge).
    static engine::Vec2 screenPosition();

    static engine::Ptr<GameListNode> create(const Params& params);
    explicit GameListNode(const Params& params);

    // The small icon of a game key; null when the room has no such game.
    GameIcon* iconOf(const std::string& gameKey) const;
    // The small icon of a game key rocks for a moment, to say "this one".
    void wiggle(const std::string& gameKey) const;

    std::string areaType;
    CareRoom* tarLayer;
    engine::Ptr<engine::Node> menu;          // holds the buttons
    std::array<engine::Menu*, 5> btnList{};  // by list place; empty places stay null
    std::vector<GameIcon*> gameNodeList;     // the small icons, in list order
    engine::Ptr<engine::Layer> mDragLayer;  // holds the big icon while it is out; in the room's middle anchor
    engine::Ptr<GameNode> mGameNode;

  private:
    void initLayer();
    void addButton(size_t place, const GameKeyRow& row);
};

}  // namespace game
