/*
 * Plays the biscuit game by itself: the props go on the room background, then one timeline drives
 * the dog, the biscuit's frames and the sound, and closes the game at 2.4 s. The timeline needs
 * initProps to have run, as it animates the biscuit made there.
 */
#include "game/care/feeding/BiscuitGame.h"

#include "engine/actions/Animation.h"
#include "game/care/CareRoom.h"
#include "game/care/GameTimeline.h"
#include "game/dog/BowlNode.h"
#include "game/dog/PetNode.h"
#include "game/ui/GameTools.h"
#include "game/ui/SoundManager.h"

namespace game {

namespace {

constexpr engine::Vec2 kBiscuitNodeAt{620, 280};
constexpr const char* kFrames = "spr_biscuit_frame_%d.png";
constexpr int kFrameCount = 6;
constexpr float kFrameSeconds = 0.3f;
constexpr float kBiscuitScale = 1.5f;  // times the prop scale
constexpr const char* kBiscuitEatSound = "musics/effect_game_eat_biscuit.mp3";

}  // namespace

BiscuitGame::BiscuitGame() : CareGameLayer("BiscuitGame", E_GAME_KIND::TIMELINE) {}

void BiscuitGame::initProps() {
    engine::Node* background = tarLayer->roomScreen().m_background.get();
    mNode = engine::Node::create();
    mNode->setPosition(kBiscuitNodeAt);
    background->addChild(mNode);
    // Only the parlour has a bowl, so the game must be opened there.
    tarLayer->roomBowl()->addCopiesTo(mNode.get());

    m_biscuit = engine::Sprite::createWithSpriteFrameName("spr_biscuit_frame_1.png");
    GameTools::getInstance().scalePropScreen(m_biscuit, background);
    // Multiplies the scale that scalePropScreen has just set, so it must come after: 0.8 becomes
    // 1.2.
    m_biscuit->setScale(m_biscuit->getScaleX() * kBiscuitScale, m_biscuit->getScaleY() * kBiscuitScale);
    mNode->addChild(m_biscuit);
}

void BiscuitGame::runBiscuitAction() {
    runAction(GameTimeline::create({
        {0,
         [this] {
             SoundManager::instance().playEffect(kBiscuitEatSound, true);
             pet().changeState(E_PET_STATE::HOME_EAT_START, E_DIRECTION::RIGHT, false);
         }},
        {0.2f,
         [this] {
             pet().changeState(E_PET_STATE::HOME_EAT_GOON, E_DIRECTION::RIGHT, true);
             // Six frames of 0.3 s take 1.8 s: one pass from 0.2 s is over at 2.0 s, before the
             // dog stops eating at 2.2 s.
             m_biscuit->runAction(
                 GameTools::getInstance().createFrameAnimation(kFrames, kFrameCount, kFrameSeconds).action);
         }},
        {2.2f, [this] { pet().changeState(E_PET_STATE::HOME_EAT_END, E_DIRECTION::RIGHT, false); }},
        {2.4f,
         [this] {
             // Ends the eating sound, which has looped since the first step.
             SoundManager::instance().stopAllEffects();
             // The dog licks its muzzle clean: a game leaves nothing on it.
             standPet();
             clickBtnGoBack();
         }},
    }));
}

}  // namespace game
