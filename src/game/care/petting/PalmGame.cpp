/*
 * Shows the dog licking for three seconds and then closes the game. Two actions run side by side
 * on the layer: a timeline that sets the dog's state and ends the game, and a loop that makes the
 * sounds. The loop does not end by itself, so goBackFirst stops it by its tag.
 */
#include "game/care/petting/PalmGame.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/RepeatForever.h"
#include "game/care/CareRoom.h"
#include "game/care/GameTimeline.h"
#include "game/dog/PetNode.h"
#include "game/ui/SoundManager.h"

namespace game {

namespace {
constexpr float kNodeLeftOfMiddle = 10;
constexpr float kNodeY = 230;
constexpr const char* kHandLickSound = "musics/effect_lick_hand.mp3";
// The sound falls in the middle of each second.
constexpr float kHalfSecond = 0.5f;
constexpr float kPalmLength = 3;
constexpr int kLicksTag = 0x9A1;
}  // namespace

PalmGame::PalmGame() : CareGameLayer("PalmGame", E_GAME_KIND::TIMELINE) {
    m_standsOnClosing = true;
}

void PalmGame::initProps() {
    engine::Node* background = tarLayer->roomScreen().m_background.get();
    mNode = engine::Node::create();
    mNode->setPosition(background->getContentSize().width / 2 - kNodeLeftOfMiddle, kNodeY);
    background->addChild(mNode);
}

void PalmGame::runFoodAction() {
    runAction(GameTimeline::create({
        {0, [this] { pet().changeState(E_PET_STATE::HOME_LICK_END, E_DIRECTION::RIGHT, true); }},
        {kPalmLength, [this] { clickBtnGoBack(); }},
    }));
    // Waiting half a second on both sides of the sound gives one lick per second, at 0.5, 1.5 and
    // 2.5 s, before the close at 3 s.
    auto licks = engine::RepeatForever::create(engine::Sequence::create({
        engine::DelayTime::create(kHalfSecond),
        engine::CallFunc::create([] { SoundManager::instance().playEffect(kHandLickSound); }),
        engine::DelayTime::create(kHalfSecond),
    }));
    // Lets goBackFirst stop this loop alone and leave the layer's other actions running.
    licks->setTag(kLicksTag);
    runAction(licks);
}

void PalmGame::goBackFirst() {
    // Before the cheer, which has sounds of its own.
    stopActionByTag(kLicksTag);
    SoundManager::instance().stopAllEffects();
}

}  // namespace game
