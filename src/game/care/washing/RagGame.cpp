#include "game/care/washing/RagGame.h"

#include "game/ui/SoundManager.h"
#include "game/ui/TapSparkle.h"

namespace game {

namespace {
constexpr const char* kWipeSound = "musics/effect_out_of_paper.mp3";
// A wipe is the paper moving over the dog by at least this much in a tick.
constexpr float kWipeStep = 4;
// Ticks between two wipe sounds: about the sound's own length.
constexpr int kTicksPerWipeSound = 5;
}  // namespace

RagGame::RagGame() : ToolGameLayer("RagGame", "updateRag") {
    m_standsOnClosing = true;
}

void RagGame::updateRag() {
    const HitResult wiped = hitBody(E_ANIMATION_TYPE::CLIP, false, {.names = {E_ANIMATION_TYPE::CLIP}});
    ++m_ticksSinceSound;
    if (wiped.clip) {
        pet().setIsHaveClip(*wiped.clip);
        SoundManager::instance().playEffect(kWipeSound);
        m_ticksSinceSound = 0;
    }
    if (!tarObject) return;
    const engine::Vec2 at = tarObject->convertToWorldSpaceAR({0, 0});
    const bool moved = at.distance(m_lastAt) >= kWipeStep;
    m_lastAt = at;
    PetNode& dog = pet();
    if (!moved || !engine::Rect({}, dog.getContentSize()).containsPoint(dog.convertToNodeSpace(at))) return;
    // The fur shines where the paper goes, with the rustle of the wipe.
    m_cheers = true;
    TapSparkle::starsAt(at);
    if (m_ticksSinceSound < kTicksPerWipeSound) return;
    m_ticksSinceSound = 0;
    SoundManager::instance().playEffect(kWipeSound);
}

}  // namespace game
