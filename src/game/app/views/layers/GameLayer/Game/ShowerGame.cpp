#include "game/app/views/layers/GameLayer/Game/ShowerGame.h"

#include "game/packages/managers/SoundManager.h"

namespace game {

namespace {
constexpr const char* kShowerSound = "musics/effect_shower.mp3";
constexpr const char* kSpray = "images/layer/gameLayer/BathRoom/spr_shower.plist";
// In the tool's coordinates: the shower head.
constexpr engine::Vec2 kSprayAt{20, 90};
constexpr float kSprayTurn = 45;
}  // namespace

ShowerGame::ShowerGame() : ToolGameLayer("ShowerGame", "updateShower") {}

void ShowerGame::runShowerAction() {
    startToolEffect(kShowerSound, kSpray, kSprayAt, kSprayTurn);
}

void ShowerGame::updateShower() {
    PetNode& dog = pet();
    const HitOptions below{.mode = E_HIT_MODE::LEFTDOWN};
    const HitResult drops = hitBody(E_ANIMATION_TYPE::SHUIDI, true, below);
    hitBody(E_ANIMATION_TYPE::DIRTY, false, below);
    const HitResult small = hitBody(E_ANIMATION_TYPE::PAOPAO, false, below);
    const HitResult big = hitBigFoam(E_ANIMATION_TYPE::PAOPAO, false, below);
    PetNode::setRectInfo(drops.hits, dog.shuidiInfo, true);
    PetNode::setRectInfo(small.hits, dog.paopaoInfo, false);
    PetNode::setRectInfo(big.hits, dog.paopaobigInfo, false);
}

void ShowerGame::goBackFirst() {
    SoundManager::instance().stopAllEffects();
}

}  // namespace game
