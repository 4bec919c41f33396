#include "game/care/washing/BlowerGame.h"

#include "game/ui/SoundManager.h"

namespace game {

namespace {
constexpr const char* kBlowerSound = "musics/effect_blower.mp3";
constexpr const char* kAir = "images/layer/gameLayer/BathRoom/spr_blower.plist";
// In the tool's coordinates: the blower's nozzle.
constexpr engine::Vec2 kAirAt{-20, 90};
}  // namespace

BlowerGame::BlowerGame() : ToolGameLayer("BlowerGame", "updateBlower") {
    // Below the dog: the air blows up and to the left.
    m_sweeps = true;
    // The dog's happy jump needs its time before the clean dog comes back.
    m_cheerHolds = true;
    m_sweepHeight = 0.1f;
}

void BlowerGame::runBlowerAction() {
    startToolEffect(kBlowerSound, kAir, kAirAt);
}

void BlowerGame::updateBlower() {
    sweep(E_HIT_MODE::LEFTUP, false);
    PetNode& dog = pet();
    // Dirt is not counted: a dog with dirt left still enjoys being dried.
    if (isOver || !dog.dropsInfo.empty() || !dog.foamInfo.empty() || !dog.bigFoamInfo.empty()) return;
    isOver = true;
    dog.changeState(E_PET_STATE::HOME_BLOW_DRY2, E_DIRECTION::RIGHT, true);
}

void BlowerGame::cheerPet() {
    pet().changeState(E_PET_STATE::HOME_HAPPY, E_DIRECTION::RIGHT, false);
}

void BlowerGame::afterCheer() {
    PetNode& dog = pet();
    dog.changeState(E_PET_STATE::HOME_BATH_ALL, E_DIRECTION::RIGHT, true);
    dog.createBigFoam();
    dog.reset(false);
}

}  // namespace game
