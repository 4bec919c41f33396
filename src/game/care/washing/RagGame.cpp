#include "game/care/washing/RagGame.h"

#include "game/ui/SoundManager.h"

namespace game {

namespace {
constexpr const char* kWipeSound = "musics/effect_out_of_paper.mp3";
}  // namespace

RagGame::RagGame() : ToolGameLayer("RagGame", "updateRag") {
    m_standsOnClosing = true;
}

void RagGame::updateRag() {
    const HitResult wiped = hitBody(E_ANIMATION_TYPE::CLIP, false, {.names = {E_ANIMATION_TYPE::CLIP}});
    if (!wiped.clip) return;
    pet().setIsHaveClip(*wiped.clip);
    SoundManager::instance().playEffect(kWipeSound);
}

}  // namespace game
