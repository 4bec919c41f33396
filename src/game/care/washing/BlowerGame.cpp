#include "game/care/washing/BlowerGame.h"

#include "game/care/GameTimeline.h"
#include "game/ui/SoundManager.h"

namespace game {

namespace {
constexpr const char* kBlowerSound = "musics/effect_blower.mp3";
constexpr const char* kHappySound = "musics/effect_happy_dog.mp3";
constexpr const char* kAir = "images/layer/gameLayer/BathRoom/spr_blower.plist";
// In the tool's coordinates: the blower's nozzle.
constexpr engine::Vec2 kAirAt{-20, 90};
constexpr float kHappySeconds = 1.5f;
}  // namespace

BlowerGame::BlowerGame() : ToolGameLayer("BlowerGame", "updateBlower") {}

void BlowerGame::runBlowerAction() {
    startToolEffect(kBlowerSound, kAir, kAirAt);
}

void BlowerGame::updateBlower() {
    if (isFinish) return;
    sweep(E_HIT_MODE::LEFTUP, false);
    PetNode& dog = pet();
    // Dirt is not counted: a dog with dirt left still enjoys being dried.
    if (isOver || !dog.dropsInfo.empty() || !dog.foamInfo.empty() || !dog.bigFoamInfo.empty()) return;
    isOver = true;
    dog.changeState(E_PET_STATE::HOME_BLOW_DRY2, E_DIRECTION::RIGHT, true);
}

void BlowerGame::resetPetNode(bool opening) {
    if (opening) return;
    isFinish = true;
    engine::Ptr<PetNode> dog(&pet());
    runAction(GameTimeline::create({
        {0,
         [dog] {
             dog->changeState(E_PET_STATE::HOME_HAPPY, E_DIRECTION::RIGHT, false);
             SoundManager::instance().playEffect(kHappySound);
         }},
        {kHappySeconds,
         [this, dog] {
             dog->changeState(E_PET_STATE::HOME_BATH_ALL, E_DIRECTION::RIGHT, true);
             dog->createBigFoam();
             dog->reset(false);
             ToolGameLayer::resetPetNode(false);
         }},
    }));
}

}  // namespace game
