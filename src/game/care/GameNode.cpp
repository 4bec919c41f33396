/*
 * Turns a touch on a list icon into a drag, a tap or a care game. The touch start lifts a big copy
 * and opens a tool game at once; moves shift the copy; the release ends the tool game, or opens a
 * game that waits for it, then tells the room about a drop. The release tells a tap from a drag by
 * the positions and time kept since the start. If no other screen came up, it ends by answering
 * the tap or gliding the dropped icon home.
 */
#include "game/care/GameNode.h"

#include <string_view>

#include "engine/Director.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/input/EventListener.h"
#include "game/care/CareGameFactory.h"
#include "game/care/CareRoom.h"
#include "game/care/GameListNode.h"
#include "game/dog/GameKeyDomain.h"
#include "game/dog/PetNode.h"
#include "game/ui/GBEventManager.h"
#include "game/ui/SoundManager.h"
#include "game/ui/UILayerManager.h"

namespace game {

namespace {

constexpr float kFixedIconScale = 1.2f;
// A touch shorter and smaller than this is a tap.
constexpr double kTapSeconds = 0.3;
// In the drag layer's units; exactly 12 still counts as a tap, as the test is for more.
constexpr float kTapWobble = 12;
constexpr float kGlideSeconds = 0.3f;
constexpr const char* kGlideSound = "musics/effect_glide_back.mp3";

// What each icon sounds like when tapped: the sound of its game.
struct IconSound {
    std::string_view key;
    const char* sound;
};
constexpr IconSound kIconSounds[] = {
    {"food", "musics/effect_game_fall_food.mp3"},      {"milk", "musics/effect_game_drink_milk.mp3"},
    {"biscuit", "musics/effect_game_eat_biscuit.mp3"}, {"water", "musics/effect_down_water.mp3"},
    {"paper", "musics/effect_out_of_paper.mp3"},       {"soap", "musics/effect_rub_soap.mp3"},
    {"brush", "musics/effect_rub_branch.mp3"},         {"shower", "musics/effect_prop_splash.mp3"},
    {"blower", "musics/effect_prop_cloud.mp3"},        {"ball", "musics/effect_top_ball.mp3"},
    {"frisbee", "musics/effect_fribee.mp3"},
};

double now() {
    return engine::Director::getInstance().getTotalTime();
}

}  // namespace

engine::Ptr<GameNode> GameNode::create(const Params& params) {
    return engine::make<GameNode>(params);
}

GameNode::GameNode(const Params& params)
    : gameNodeList(params.gameNodeList), showLayer(params.showLayer), tarLayer(params.tarLayer) {
    setContentSize({0, 0});
    auto listener = engine::EventListenerTouchOneByOne::create();
    // A touch that starts on an icon goes no further; one that onTouchBegan refuses passes on to
    // whatever else listens.
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](const engine::Touch& t) { return onTouchBegan(t); };
    listener->onTouchMoved = [this](const engine::Touch& t) { onTouchMoved(t); };
    listener->onTouchEnded = [this](const engine::Touch& t) { onTouchEnded(t); };
    // A cancelled touch ends like a release, or its tool game would stay open and its small icon
    // hidden.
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
    touchStartTime = now();
    touchMovedAway = false;
    // Comes after lift, since openGame takes its key and its tool from the lifted icon.
    runTouchEvent(true);
    return true;
}

void GameNode::lift(GameIcon* icon) {
    mDragSprite = GameIcon::create(gameBigIconFile(icon->gameType), icon->gameType, icon->isCanMove);
    const engine::Size& size = icon->getContentSize();
    // The two icons have different parents, so the small one's centre goes through world
    // coordinates to put the copy right over it.
    mDragSprite->setPosition(
        showLayer->convertToNodeSpace(icon->convertToWorldSpace({size.width / 2, size.height / 2})));
    if (!icon->isCanMove) mDragSprite->setScale(kFixedIconScale);
    showLayer->addChild(mDragSprite);
    mGameNodePos = icon;
    icon->setVisible(false);
}

void GameNode::onTouchMoved(const engine::Touch& touch) {
    const engine::Vec2 moved = showLayer->convertToNodeSpace(touch.getLocation()) - touchStartPos;
    // Stays set when the finger comes back, so a drag out and home again is no tap.
    if (moved.length() > kTapWobble) touchMovedAway = true;
    if (!mDragSprite || !mDragSprite->isCanMove) return;
    // Counted from the touch's start, so the icon keeps its offset from the finger: an icon at
    // (100, 50) grabbed at (110, 60) stands at (150, 80) once the finger is at (160, 90).
    mDragSprite->setPosition(dragStartPos + moved);
}

void GameNode::onTouchEnded(const engine::Touch&) {
    engine::Ptr<GameNode> keep(this);  // the room's answer may take the list away
    // What the end of the touch needs is copied first, as the calls below close games and take the
    // big icon away.
    const std::string key = mDragSprite ? mDragSprite->gameType : "";
    const GameKeyRow* row = gameKeyRow(key);
    // A 0.2 s touch that strayed 5 points is a tap, one of 0.3 s is not. Games that open on
    // release are left out, so a quick touch opens them too.
    const bool tap = !touchMovedAway && now() - touchStartTime < kTapSeconds && row &&
                     row->opens != E_GAME_OPENS::ON_RELEASE;
    const bool dropped = !tap && row && mDragSprite &&
                         (row->opens == E_GAME_OPENS::ON_DOG || row->opens == E_GAME_OPENS::ON_BOWL_OR_DOG);
    const engine::Vec2 letGoAt = mDragSprite ? mDragSprite->getPosition() : engine::Vec2{};
    GameIcon* small = mGameNodePos;
    runTouchEvent(false);
    // A tap is kept from the room, which would otherwise test it as a drop.
    if (!tap) GBEventManager::instance().sendGBEvent(GBEventMsg::GameNodeTouch, this);
    // A room that another screen covered by now was not told, as events reach only what is shown:
    // the icons go back all the same.
    putBack();
    // Still the room on top: the drop opened nothing.
    const bool roomOnTop = UILayerManager::instance().getRecentLayer() == &tarLayer->roomScreen();
    if (dropped && roomOnTop && small) glideBack(key, letGoAt, small);
    if (tap && roomOnTop) answerTap(key);
}

void GameNode::answerTap(const std::string& gameKey) {
    for (const IconSound& row : kIconSounds)
        if (row.key == gameKey) SoundManager::instance().playEffect(row.sound);
    if (auto* list = dynamic_cast<GameListNode*>(getParent())) list->wiggle(gameKey);
    tarLayer->roomPet().turnToList();
    tarLayer->showIconHint(gameKey);
}

void GameNode::glideBack(const std::string& gameKey, engine::Vec2 from, GameIcon* small) {
    auto big = GameIcon::create(gameBigIconFile(gameKey), gameKey, true);
    big->setPosition(from);
    big->setName(kGlidingName);
    showLayer->addChild(big);
    // Hidden until the copy lands, or the icon would be seen twice.
    small->setVisible(false);
    const engine::Size size = small->getContentSize();
    const engine::Vec2 home =
        showLayer->convertToNodeSpace(small->convertToWorldSpace({size.width / 2, size.height / 2}));
    SoundManager::instance().playEffect(kGlideSound);
    GameIcon* flying = big.get();
    big->runAction(engine::Sequence::create({
        engine::EaseInOut::create(engine::MoveTo::create(kGlideSeconds, home), 2),
        engine::CallFunc::create([flying, small] {
            // The small icon shows before the copy goes, as removing the copy may free it along
            // with this running action.
            small->setVisible(true);
            flying->removeFromParent();
        }),
    }));
}

void GameNode::runTouchEvent(bool began) {
    const GameKeyRow* row = mDragSprite ? gameKeyRow(mDragSprite->gameType) : nullptr;
    if (!row) return;
    // Keys that open on the dog or the bowl match neither branch; they are left to the room's drop
    // test.
    if (row->opens == E_GAME_OPENS::AS_TOOL) {
        if (began) {
            openGame(mDragSprite);
        } else if (funcLayer) {
            funcLayer->clickBtnGoBack();
            // Let go here, so a later release cannot close the same game twice.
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
