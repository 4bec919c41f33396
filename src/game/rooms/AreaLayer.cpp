#include "game/rooms/AreaLayer.h"

#include <cmath>

#include "engine/actions/MoveTo.h"
#include "game/care/CareGameFactory.h"
#include "game/care/GameListNode.h"
#include "game/dog/BowlNode.h"
#include "game/dog/DropTarget.h"
#include "game/dog/PetNode.h"
#include "game/rooms/BathRoomArea.h"
#include "game/rooms/FuncListNode.h"
#include "game/rooms/ParlourRoomArea.h"
#include "game/rooms/RoomProps.h"
#include "game/rooms/YardRoomArea.h"
#include "game/ui/DropSource.h"
#include "game/ui/ExitDialog.h"
#include "game/ui/GBEventManager.h"
#include "game/ui/GameTools.h"
#include "game/ui/NodeArea.h"
#include "game/ui/SchedulerManager.h"
#include "game/ui/ScreenTaps.h"
#include "game/ui/UILayerManager.h"
#include "platform/PlatformUtil.h"

namespace game {

namespace {

struct RoomKind {
    const char* areaType;
    engine::Ptr<RoomArea> (*build)(AreaLayer&);
};
// The first row is also the room of a kind that is not a room.
constexpr RoomKind kRooms[] = {
    {E_AREA_TYPE::PARLOUR_ROOM,
     [](AreaLayer& l) -> engine::Ptr<RoomArea> { return ParlourRoomArea::create(l); }},
    {E_AREA_TYPE::BATH_ROOM, [](AreaLayer& l) -> engine::Ptr<RoomArea> { return BathRoomArea::create(l); }},
    {E_AREA_TYPE::YARD_ROOM, [](AreaLayer& l) -> engine::Ptr<RoomArea> { return YardRoomArea::create(l); }},
};

const RoomKind& roomOf(const std::string& areaType) {
    for (const RoomKind& kind : kRooms)
        if (areaType == kind.areaType) return kind;
    return kRooms[0];
}

// How often the dog shows what it wants next.
constexpr float kDogThinkSeconds = 4;

engine::Vec2 centreOf(const engine::Node& node) {
    const engine::Size size = node.getContentSize();
    return {size.width / 2, size.height / 2};
}

void showBanner() {
    platform::PlatformUtil::getInstance().callPlatformFunction("showBanner", "Bottom");
}

// How far the lists move out of the way, and how long each way takes.
constexpr float kListAway = 200;
constexpr float kListSeconds = 0.5f;
// Marks a list's slide, so that a new one replaces a slide still under way.
constexpr int kListMoveTag = 0x6A3E;

void slide(engine::Node* list, engine::Vec2 to) {
    list->stopActionByTag(kListMoveTag);
    auto move = engine::MoveTo::create(kListSeconds, to);
    move->setTag(kListMoveTag);
    list->runAction(move);
}

}  // namespace

AreaLayer::AreaLayer(const std::string& type)
    : BaseScreenLayer({255, 0, 0, 0}, "", false, false, [] { ExitDialog::present(); }) {
    setName("AreaLayer");
    auto& tools = GameTools::getInstance();
    auto background = engine::Sprite::create("images/layer/MainLayer/bg/spr_main_Bg.png");
    background->setPosition(tools.winSize.width / 2, tools.winSize.height / 2);
    tools.scaleFitOutScreen(background);
    tools.widenToWindow(background);
    addChild(background);
    m_background = background;

    const RoomKind& kind = roomOf(type);
    areaType = kind.areaType;
    engine::Ptr<RoomArea> room = kind.build(*this);
    background->addChild(room);
    areaNode = room.get();
    setName(room->getName());

    auto gameList = GameListNode::create({areaType, this});
    gameList->setPosition(GameListNode::screenPosition());
    getMid()->addChild(gameList);
    mGameListNode = gameList.get();

    auto list = FuncListNode::create({.areaType = areaType, .tarLayer = this});
    list->setPosition(FuncListNode::screenPosition());
    getTop()->addChild(list);
    mFuncListNode = list.get();

    ScreenTaps::addTo(*this, [this](engine::Vec2 at) { return RoomProps::answerTap(*areaNode, at); });
    // The icon the dog wants, or the first one before the dog has said.
    hintHand = HintHand::addTo(*this, [this]() -> std::optional<HintGesture> {
        const std::string& want = areaNode->petNode->wantKey;
        const auto rows = gameKeysOf(areaType);
        if (want.empty() && rows.empty()) return std::nullopt;
        return iconGesture(want.empty() ? rows.front()->key : want);
    });

    SchedulerManager::instance().schedule(
        this, "DogThink", [this](float) { addTick(); }, kDogThinkSeconds);
    GBEventManager::instance().bindGBEvent(this, GBEventMsg::GameNodeTouch, [this](engine::Node* data) {
        if (auto* gameNode = dynamic_cast<DropSource*>(data)) onGameNodeTouch(*gameNode);
    });
    showBanner();
}

void AreaLayer::refresh() {
    setIsPetUpdate(true);
    setIsAddTickShow(true);
    if (auto* parlour = dynamic_cast<ParlourRoomArea*>(areaNode)) parlour->resetState();
    showBanner();
}

void AreaLayer::setIsPetUpdate(bool flag) {
    areaNode->petNode->setIsUpdate(flag);
}

void AreaLayer::runEventWithTouch(DropTarget& target, DropSource& gameNode) {
    if (target.runEventWithTouch(gameNode, areaNode->bowlNode != nullptr))
        if (auto game = CareGameFactory::create(gameNode.mDragSprite->gameType, {this, nullptr}))
            CareGameLayer::open(game);
}

PetNode& AreaLayer::roomPet() {
    return *areaNode->petNode;
}

BowlNode* AreaLayer::roomBowl() {
    return areaNode->bowlNode;
}

void AreaLayer::setIsAddTickShow(bool flag) {
    isAddTickShow = flag;
    if (flag) return;
    PetNode* pet = areaNode->petNode;
    for (engine::Sprite* bubble : {pet->thinkRed.get(), pet->thinkBlue.get()})
        if (bubble) bubble->setVisible(false);
}

void AreaLayer::addTick() {
    // A room under another screen keeps its timer but shows nothing.
    if (!isAddTickShow || UILayerManager::instance().getRecentLayer() != this) return;
    PetNode* pet = areaNode->petNode;
    pet->thinkChange(areaType);
    mGameListNode->wiggle(pet->wantKey);
}

void AreaLayer::careDone(const std::string& gameKey) {
    areaNode->petNode->needMet(gameKey);
}

void AreaLayer::showIconHint(const std::string& gameKey) {
    if (std::optional<HintGesture> gesture = iconGesture(gameKey)) hintHand->showNow(*gesture);
}

std::optional<HintGesture> AreaLayer::iconGesture(const std::string& gameKey) const {
    const GameKeyRow* row = gameKeyRow(gameKey);
    GameIcon* icon = mGameListNode->iconOf(gameKey);
    if (!row || !icon || !icon->isShown()) return std::nullopt;
    const engine::Vec2 from = icon->convertToWorldSpace(centreOf(*icon));
    if (row->opens == E_GAME_OPENS::ON_RELEASE)
        return HintGesture{HintGesture::Kind::TAP, from, from, gameKey};
    const bool toBowl = row->opens == E_GAME_OPENS::ON_BOWL_OR_DOG && areaNode->bowlNode;
    engine::Node& target = toBowl ? static_cast<engine::Node&>(*areaNode->bowlNode) : *areaNode->petNode;
    const engine::Vec2 to = target.convertToWorldSpace(centreOf(target));
    return HintGesture{HintGesture::Kind::DRAG, from, to, gameKey};
}

void AreaLayer::slideLists(bool away) {
    mFuncListNode->changeSetBtnState(FuncListNode::ListState::CLOSE);
    mFuncListNode->setBtnListMoveEffect(FuncListNode::ListState::CLOSE);
    const engine::Vec2 out(away ? kListAway : 0, 0);
    slide(mGameListNode, GameListNode::screenPosition() + out);
    slide(mFuncListNode, FuncListNode::screenPosition() - out);
}

void AreaLayer::onGameNodeTouch(DropSource& gameNode) {
    for (engine::Node* target : touchNodeList) {
        if (!isInArea(target, gameNode.mDragSprite.get())) continue;
        if (auto* answer = dynamic_cast<DropTarget*>(target)) runEventWithTouch(*answer, gameNode);
        break;
    }
    gameNode.putBack();
}

}  // namespace game
