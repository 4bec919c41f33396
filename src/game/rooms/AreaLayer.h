#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "game/care/CareRoom.h"
#include "game/ui/AreaType.h"
#include "game/ui/BaseScreenLayer.h"
#include "game/ui/HintHand.h"

namespace game {

class DropSource;
class DropTarget;
class GameListNode;
class FuncListNode;
class RoomArea;
class BowlNode;
class PetNode;

// The room screen: one room of the house with the dog in it. It finds what a dragged care-game icon was
// let go over and hands the drop on, and switches the dog's idle behaviour off while a care game runs
// and on again when the game's pop brings the room back.
class AreaLayer : public BaseScreenLayer, public CareRoom {
  public:
    static engine::Ptr<AreaLayer> create(const std::string& areaType = E_AREA_TYPE::PARLOUR_ROOM) {
        return engine::make<AreaLayer>(areaType);
    }
    explicit AreaLayer(const std::string& areaType = E_AREA_TYPE::PARLOUR_ROOM);

    // The stack's pop uncovered the room: the dog is re-armed and the banner asked for again. The
    // content is kept as it is.
    void refresh() override;
    void setIsPetUpdate(bool flag) override;
    // Whether the want bubbles may show; false also hides them at once.
    void setIsAddTickShow(bool flag) override;
    // The "DogThink" tick: the dog shows its next want while bubbles may show.
    void addTick();
    // The two lists slide out of the way (the care-game list right, the navigation left) or back, the
    // navigation folded first.
    void slideLists(bool away) override;
    PetNode& roomPet() override;
    BowlNode* roomBowl() override;
    BaseScreenLayer& roomScreen() override { return *this; }
    void careDone(const std::string& gameKey) override;
    void showIconHint(const std::string& gameKey) override;
    // How the icon of `gameKey` is used: dragged to the bowl or the dog, or tapped (the games that open
    // on release); none while the icon is not shown.
    std::optional<HintGesture> iconGesture(const std::string& gameKey) const;
    // An icon was let go: the first drop target under its centre gets it; the icons go back either way.
    void onGameNodeTouch(DropSource& gameNode);
    // The icon was let go over `target`: the game opens when the target says it opens there.
    void runEventWithTouch(DropTarget& target, DropSource& gameNode);

    std::string areaType;
    RoomArea* areaNode = nullptr;              // owned by the background
    GameListNode* mGameListNode = nullptr;     // owned by the middle anchor
    FuncListNode* mFuncListNode = nullptr;     // owned by the top anchor
    std::vector<engine::Node*> touchNodeList;  // drop targets in the order they are tried; in the background
    bool isAddTickShow = true;
    HintHand* hintHand = nullptr;  // owned by this screen
};

}  // namespace game
