/*
 * Does the shared work of tool games: testing the tool against the dog's two skeletons, the tool's
 * sounds and the hand's hint. Both hit tests go through the soap game's function and note a touch
 * in m_cheers; sweep combines them into a whole pass. A loop from startToolEffect runs until
 * closing, while a rub's loop relies on rub being called every tick; goBackFirst ends both.
 */
#include "game/care/ToolGameLayer.h"

#include "engine/particles/ParticleSystem.h"
#include "game/care/washing/SoapGame.h"
#include "game/ui/SoundManager.h"

namespace game {

namespace {
// Ticks of the tool without a rub before the rub's sound fades, and how long it fades.
constexpr int kRubQuietTicks = 3;
constexpr float kRubFadeSeconds = 0.25f;
// A sweep runs from right of the dog to over its middle, the tools working to their left.
constexpr float kSweepFrom = 1.3f;
// Shares of the dog's width: at a width of 200 the hand goes from x 260 to x 120.
constexpr float kSweepTo = 0.6f;
}  // namespace

ToolGameLayer::ToolGameLayer(const std::string& name, std::string tickName)
    : CareGameLayer(name, E_GAME_KIND::TOOL, std::move(tickName)) {
    m_cheerHolds = false;
}

HitResult ToolGameLayer::hitBody(std::string_view group, bool show, const HitOptions& options) {
    PetNode& dog = pet();
    HitResult result = SoapGame::setIsShowAttachMentFunc(tarObject.get(), dog.armature.get(),
                                                         dog.armatureTables, group, show, options);
    // Hits tell where the tool is even when nothing changed, so a pass that alters nothing earns
    // the cheer too.
    if (!result.hits.empty()) m_cheers = true;
    return result;
}

HitResult ToolGameLayer::hitBigFoam(std::string_view group, bool show, const HitOptions& options) {
    PetNode& dog = pet();
    HitResult result = SoapGame::setIsShowAttachMentFunc(tarObject.get(), dog.bigFoamArmature.get(),
                                                         dog.bigFoamTables, group, show, options);
    if (!result.hits.empty()) m_cheers = true;
    return result;
}

void ToolGameLayer::sweep(E_HIT_MODE mode, bool wet) {
    PetNode& dog = pet();
    const HitOptions options{.mode = mode};
    const HitResult drops = hitBody(E_ANIMATION_TYPE::DROPS, wet, options);
    // The dirt's hits are not kept: only the drops and the two foams have a set to update here.
    hitBody(E_ANIMATION_TYPE::DIRTY, false, options);
    const HitResult small = hitBody(E_ANIMATION_TYPE::FOAM, false, options);
    const HitResult big = hitBigFoam(E_ANIMATION_TYPE::FOAM, false, options);
    PetNode::setRectInfo(drops.hits, dog.dropsInfo, wet);
    PetNode::setRectInfo(small.hits, dog.foamInfo, false);
    PetNode::setRectInfo(big.hits, dog.bigFoamInfo, false);
}

void ToolGameLayer::startToolEffect(const char* loopSound, const char* particles, engine::Vec2 at,
                                    float rotation) {
    SoundManager::instance().playEffect(loopSound, true);
    m_loopSounds = true;
    if (!tarObject) return;
    auto system = engine::ParticleSystem::create(particles);
    system->setPosition(at);
    system->setRotation(rotation);
    tarObject->addChild(system);
}

void ToolGameLayer::rub(const char* loopSound, bool rubbing) {
    if (rubbing) {
        m_quietTicks = 0;
        if (!m_rubSound) m_rubSound = SoundManager::instance().playLoop(loopSound);
        return;
    }
    // The loop is checked first, so quiet ticks count only while it plays; at 0.1 s a tick it
    // fades about 0.3 s after the last rub, and a rub in between starts the count again.
    if (m_rubSound && ++m_quietTicks >= kRubQuietTicks) fadeRub();
}

void ToolGameLayer::fadeRub() {
    SoundManager::instance().fadeOutEffect(m_rubSound, kRubFadeSeconds);
    // Zero means no loop is playing, so the next rub starts a new one.
    m_rubSound = 0;
}

std::optional<HintGesture> ToolGameLayer::hintGesture() const {
    const PetNode& dog = pet();
    if (!m_sweeps) {
        const engine::Vec2 at = dog.convertToWorldSpace({dog.width / 2, dog.height / 2});
        return HintGesture{HintGesture::Kind::RUB, at, at, gameKey};
    }
    const float y = dog.height * m_sweepHeight;
    return HintGesture{HintGesture::Kind::DRAG, dog.convertToWorldSpace({dog.width * kSweepFrom, y}),
                       dog.convertToWorldSpace({dog.width * kSweepTo, y}), gameKey};
}

void ToolGameLayer::goBackFirst() {
    if (m_rubSound) fadeRub();
    // This stops all effects, so a game that only rubbed skips it and lets its fade run out.
    if (m_loopSounds) SoundManager::instance().stopAllEffects();
}

}  // namespace game
