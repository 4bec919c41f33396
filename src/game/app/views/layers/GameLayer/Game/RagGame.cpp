#include "game/app/views/layers/GameLayer/Game/RagGame.h"

#include "game/packages/managers/SoundManager.h"

namespace game {

namespace {
constexpr const char* kWipeSound = "musics/effect_out_of_paper.mp3";
}  // namespace

RagGame::RagGame() : ToolGameLayer("RagGame", "updateRag") {}

void RagGame::updateRag() {
    const HitResult wiped = hitBody(E_ANIMATION_TYPE::CLIP, false, {.names = {E_ANIMATION_TYPE::CLIP}});
    if (!wiped.clip) return;
    pet().setIsHaveClip(*wiped.clip);
    SoundManager::instance().playEffect(kWipeSound);
}

void RagGame::resetPetNode(bool opening) {
    if (!opening) pet().changeState(E_PET_STATE::BZM_STAND, E_DIRECTION::RIGHT, true);
    ToolGameLayer::resetPetNode(opening);
}

}  // namespace game
