/*
 * Plays the dry-food meal as one fixed timeline: the bag pours, the dog eats, barks twice and the
 * game closes. pourFood fills foodList with pieces that fall into a heap, and eatFood later walks
 * the same list to take them away, so it must run after the pouring. Bag, pieces and bowl copies
 * share mNode, which initProps sets up.
 */
#include "game/care/feeding/FoodGame.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/base/Random.h"
#include "game/care/CareRoom.h"
#include "game/care/GameTimeline.h"
#include "game/dog/BowlNode.h"
#include "game/dog/PetNode.h"
#include "game/ui/GameTools.h"
#include "game/ui/SoundManager.h"

namespace game {

namespace {

constexpr engine::Vec2 kFoodNodeAt{700, 480};
constexpr const char* kBag = "images/layer/gameLayer/BtnList/btn_gamelist_Bigfood.png";
constexpr const char* kPiece = "images/layer/gameLayer/ParlourRoom/spr_food_frame.png";
constexpr const char* kFallSound = "musics/effect_game_fall_food.mp3";
constexpr const char* kFoodEatSound = "musics/effect_game_eat_food.mp3";
constexpr const char* kFoodBark = "musics/effect_wang.mp3";

constexpr float kBagTilt = -45;
constexpr float kRock = 50;
constexpr float kRockSeconds = 0.25f;

// Four rows of five pieces, one dropping every 0.2 s from 50 points left of the bag; each row fills
// five slots 20 points apart, and the rows pile up 15 points apart.
constexpr int kRows = 4;
constexpr int kSlots = 5;
constexpr float kPieceEvery = 0.2f;
// With 20 pieces the last one shows at 20 * 0.2 = 4 s and lands at 4.5 s, just before eatFood
// starts at 4.8 s. A change to the piece count or to either time needs a matching change in the
// timeline.
constexpr float kFallSeconds = 0.5f;
constexpr engine::Vec2 kPieceStart{-50, 0};
constexpr float kSlotStep = 20;
constexpr float kSlotOffset = 10;
constexpr float kPileBottom = -250;
constexpr float kRowStep = 15;
constexpr int kMostTurn = 180;
// The last piece made goes first, then one every 0.2 s.
constexpr float kEatEvery = 0.2f;

}  // namespace

FoodGame::FoodGame() : CareGameLayer("FoodGame", E_GAME_KIND::TIMELINE) {}

void FoodGame::initProps() {
    mNode = engine::Node::create();
    mNode->setPosition(kFoodNodeAt);
    tarLayer->roomScreen().m_background->addChild(mNode);
    tarLayer->roomBowl()->addCopiesTo(mNode.get());
}

void FoodGame::runFoodAction() {
    runAction(GameTimeline::create({
        {0, [this] { pourFood(); }},
        {4,
         [this] {
             // Ends the looping fall sound. This has to come before the eating sound starts, or
             // that would be silenced with it.
             SoundManager::instance().stopAllEffects();
             // The rocking repeats forever, so it is ended by hand.
             mFood->stopAllActions();
             mFood->setVisible(false);
             SoundManager::instance().playEffect(kFoodEatSound, true);
             pet().changeState(E_PET_STATE::HOME_EAT_START, E_DIRECTION::RIGHT, false);
         }},
        {4.8f,
         [this] {
             pet().changeState(E_PET_STATE::HOME_EAT_GOON, E_DIRECTION::RIGHT, true);
             eatFood();
         }},
        {8.8f,
         [this] {
             SoundManager::instance().stopAllEffects();
             pet().changeState(E_PET_STATE::HOME_EAT_END, E_DIRECTION::RIGHT, false);
         }},
        {9.2f,
         [this] {
             pet().changeState(E_PET_STATE::HOME_SHOUT, E_DIRECTION::RIGHT, false);
             SoundManager::instance().playEffect(kFoodBark);
         }},
        {9.6f, [] { SoundManager::instance().playEffect(kFoodBark); }},
        {10.7f,
         [this] {
             // The dog licks its muzzle clean: a game leaves nothing on it.
             standPet();
             clickBtnGoBack();
         }},
    }));
}

void FoodGame::pourFood() {
    mFood = engine::Sprite::create(kBag);
    mFood->setRotation(kBagTilt);
    // Swings from -45 to -95 degrees and back in half a second; the two turns cancel out, so the
    // tilt does not drift.
    mFood->runAction(engine::RepeatForever::create(engine::Sequence::create({
        engine::RotateBy::create(kRockSeconds, -kRock),
        engine::RotateBy::create(kRockSeconds, kRock),
    })));
    mNode->addChild(mFood);

    auto& tools = GameTools::getInstance();
    for (int row = 1; row <= kRows; ++row) {
        // The numbers drawn are used as slots 1 to 5, hence the - 1 in the x position below.
        const std::vector<int> slots = tools.randFromDataForUniqueness(kSlots, kSlots);
        for (int p = 1; p <= kSlots; ++p) {
            auto piece = engine::Sprite::create(kPiece);
            piece->setRotation(float(engine::Random::between(0, kMostTurn)));
            piece->setPosition(kPieceStart);
            piece->setVisible(false);
            // Slot 1 lands at x = -50 - 0 + 10 = -40 and slot 5 at -50 - 80 + 10 = -120; y runs
            // from -235 for row 1 to -190 for row 4.
            const engine::Vec2 to(kPieceStart.x - float(slots[p - 1] - 1) * kSlotStep + kSlotOffset,
                                  kPileBottom + float(row) * kRowStep);
            piece->runAction(engine::Sequence::create({
                engine::DelayTime::create(float((row - 1) * kSlots + p) * kPieceEvery),
                engine::Show::create(),
                engine::MoveTo::create(kFallSeconds, to),
            }));
            mNode->addChild(piece);
            foodList.push_back(piece);
        }
    }
    SoundManager::instance().playEffect(kFallSound, true);
}

void FoodGame::eatFood() {
    const size_t n = foodList.size();
    for (size_t i = 0; i < n; ++i) {
        engine::Sprite* piece = foodList[i].get();
        piece->runAction(engine::Sequence::create({
            engine::DelayTime::create(float(n - 1 - i) * kEatEvery),
            engine::CallFunc::create([piece] { piece->removeFromParent(); }),
        }));
    }
}

void FoodGame::goBackFirst() {
    // There is no bag yet if the game closes before pourFood has run.
    if (mFood) mFood->setVisible(false);
}

}  // namespace game
