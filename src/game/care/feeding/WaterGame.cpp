/*
 * Pours water over the bowl while the props are set up and leaves the drinking to the base class,
 * whose start time is set so that the dog waits for the pour.
 */
#include "game/care/feeding/WaterGame.h"

#include "engine/skeleton/SkeletonAnimation.h"
#include "game/care/CareRoom.h"
#include "game/dog/BowlNode.h"
#include "game/ui/GameTools.h"
#include "game/ui/SoundManager.h"

namespace game {

namespace {
// Passed on as the start time, it shifts the whole drinking timeline: the drinking sound stops at
// 5 s, the bark comes at 5.5 s and the game closes at 6.5 s.
constexpr float kPoured = 2.5f;  // seconds
constexpr const char* kPourSound = "musics/effect_down_water.mp3";
constexpr const char* kWaterDir = "images/layer/gameLayer/ParlourRoom";
constexpr const char* kWater = "dog_water";
}  // namespace

WaterGame::WaterGame()
    : DrinkGame("WaterGame", {kPoured, "musics/effect_game_drink_water.mp3", E_PET_STATE::HOME_WATER_START,
                              E_PET_STATE::HOME_WATER_GOON, E_PET_STATE::HOME_WATER_END}) {}

void WaterGame::initProps() {
    auto& tools = GameTools::getInstance();
    engine::Node* background = tarLayer->roomScreen().m_background.get();
    const BowlNode* bowl = tarLayer->roomBowl();
    mNode = engine::Node::create();
    // On the bowl's bottom centre, give or take a point.
    mNode->setPosition(bowl->getPosition() + engine::Vec2(bowl->width / 2 + 1, -1));
    tools.scalePropScreen(mNode, background);
    background->addChild(mNode);

    SoundManager::instance().playEffect(kPourSound);
    auto water = tools.createBoneAnimationWithSpine(kWaterDir, kWater);
    water->setAnimation("dog_water_1", false);
    // Queued behind the first animation; a second setAnimation would cut the first one off at
    // once.
    water->addAnimation("dog_water_2", false);
    mNode->addChild(water);
}

}  // namespace game
