#include "game/care/GameNode.h"

#include "engine/input/EventListener.h"
#include "game/care/CareGameFactory.h"
#include "game/care/CareRoom.h"
#include "game/dog/GameKeyDomain.h"
#include "game/ui/GBEventManager.h"

namespace game {

namespace {

constexpr float kFixedIconScale = 1.2f;

}  // namespace

engine::Ptr<GameNode> GameNode::create(const Params& params) {
    return engine::make<GameNode>(params);
}

GameNode::GameNode(const Params& params)
    : gameNodeList(params.gameNodeList), showLayer(params.showLayer), tarLayer(params.tarLayer) {
    setContentSize({0, 0});
    auto listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](const engine::Touch& t) { return onTouchBegan(t); };
    listener->onTouchMoved = [this](const engine::Touch& t) { onTouchMoved(t); };
    listener->onTouchEnded = [this](const engine::Touch& t) { onTouchEnded(t); };
    listener->onTouchCancelled = [this](const engine::Touch& t) { onTouchEnded(t); };
    addEventListener(listener);
}

GameIcon* GameNode::iconAt(engine::Vec2 point) const {
    // The icon of a button that has not unfolded yet cannot be taken.
    for (GameIcon* icon : gameNodeList)
        if (icon->isShown() && icon->containsWorldPoint(point)) return icon;
    return nullptr;
}

bool GameNode::onTouchBegan(const engine::Touch& touch) {
    mGameNodePos = nullptr;
    if (!tarLayer || !tarLayer->roomScreen().isVisible()) return false;
    GameIcon* icon = iconAt(touch.getLocation());
    if (!icon) return false;
    lift(icon);
    dragStartPos = mDragSprite->getPosition();
    touchStartPos = showLayer->convertToNodeSpace(touch.getLocation());
    runTouchEvent(true);
    return true;
}

void GameNode::lift(GameIcon* icon) {
    mDragSprite = GameIcon::create(gameBigIconFile(icon->gameType), icon->gameType, icon->isCanMove);
    const engine::Size& size = icon->getContentSize();
    mDragSprite->setPosition(
        showLayer->convertToNodeSpace(icon->convertToWorldSpace({size.width / 2, size.height / 2})));
    if (!icon->isCanMove) mDragSprite->setScale(kFixedIconScale);
    showLayer->addChild(mDragSprite);
    mGameNodePos = icon;
    icon->setVisible(false);
}

void GameNode::onTouchMoved(const engine::Touch& touch) {
    if (!mDragSprite || !mDragSprite->isCanMove) return;
    mDragSprite->setPosition(dragStartPos + showLayer->convertToNodeSpace(touch.getLocation()) -
                             touchStartPos);
}

void GameNode::onTouchEnded(const engine::Touch&) {
    engine::Ptr<GameNode> keep(this);  // the room's answer may take the list away
    runTouchEvent(false);
    GBEventManager::instance().sendGBEvent(GBEventMsg::GameNodeTouch, this);
    // A room that another screen covered by now was not told, as events reach only what is shown:
    // the icons go back all the same.
    putBack();
}

void GameNode::runTouchEvent(bool began) {
    const GameKeyRow* row = mDragSprite ? gameKeyRow(mDragSprite->gameType) : nullptr;
    if (!row) return;
    if (row->opens == E_GAME_OPENS::AS_TOOL) {
        if (began) {
            openGame(mDragSprite);
        } else if (funcLayer) {
            funcLayer->clickBtnGoBack();
            funcLayer = nullptr;
        }
    } else if (row->opens == E_GAME_OPENS::ON_RELEASE && !began) {
        openGame(nullptr);
    }
}

void GameNode::openGame(engine::Ptr<GameIcon> tool) {
    funcLayer = CareGameFactory::create(mDragSprite->gameType, {tarLayer, std::move(tool)});
    if (funcLayer) CareGameLayer::open(funcLayer);
}

}  // namespace game
