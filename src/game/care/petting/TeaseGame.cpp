/*
 * Swaps the room's dog for a close-up that licks the screen, then swaps back and closes after
 * three seconds. initProps makes the node that the close-ups hang from, and runFoodAction fills it
 * at time zero. The banner is hidden in initLayer and brought back in goBackLast, so the two calls
 * must stay paired.
 */
#include "game/care/petting/TeaseGame.h"

#include "engine/skeleton/SkeletonAnimation.h"
#include "game/care/CareRoom.h"
#include "game/care/GameTimeline.h"
#include "game/dog/PetNode.h"
#include "game/native/NativeBridge.h"
#include "game/ui/GameTools.h"
#include "game/ui/SoundManager.h"

namespace game {

namespace {

constexpr const char* kScreenLickSound = "musics/effect_lick_screen.mp3";
constexpr const char* kCloseUpDir = "images/layer/gameLayer/Pet";
constexpr const char* kCloseUp = "hsq_zm";
// Each later one drawn above the earlier.
constexpr const char* kCloseUps[] = {"hsq_zm_hand", "hsq_zm_lickscreen", "hsq_zm_slobber"};
constexpr float kTeaseLength = 3;

}  // namespace

TeaseGame::TeaseGame() : CareGameLayer("TeaseGame", E_GAME_KIND::TIMELINE) {}

void TeaseGame::initLayer() {
    CareGameLayer::initLayer();
    NativeBridge::callPlatformFunction("hideBanner", "");
}

void TeaseGame::initProps() {
    engine::Node* background = tarLayer->roomScreen().m_background.get();
    const engine::Size size = background->getContentSize();
    mNode = engine::Node::create();
    // Below the background's bottom edge: the close-ups' own coordinates carry them up into view.
    mNode->setPosition(size.width / 2, -size.height / 2);
    GameTools::getInstance().scalePropScreen(mNode, background);
    background->addChild(mNode);
}

void TeaseGame::runFoodAction() {
    runAction(GameTimeline::create({
        {0,
         [this] {
             SoundManager::instance().playEffect(kScreenLickSound);
             pet().setVisible(false);
             // A new setAnimation on a skeleton replaces the one it was playing, so the same
             // skeleton is created three times, once per animation, to show them together. Adding
             // them in list order gives the stacking described at kCloseUps.
             for (const char* animation : kCloseUps) {
                 auto closeUp = GameTools::getInstance().createBoneAnimationWithSpine(kCloseUpDir, kCloseUp);
                 closeUp->setAnimation(animation, false);
                 mNode->addChild(closeUp);
             }
         }},
        {kTeaseLength,
         [this] {
             // The dog is shown again before the closing starts, so that whatever the closing does
             // with it can be seen.
             pet().setVisible(true);
             clickBtnGoBack();
         }},
    }));
}

void TeaseGame::goBackLast() {
    NativeBridge::callPlatformFunction("showBanner", "Bottom");
}

}  // namespace game
