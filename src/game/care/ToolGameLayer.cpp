#include "game/care/ToolGameLayer.h"

#include "engine/particles/ParticleSystem.h"
#include "game/care/washing/SoapGame.h"
#include "game/ui/SoundManager.h"

namespace game {

namespace {
// Ticks of the tool without a rub before the rub's sound fades, and how long it fades.
constexpr int kRubQuietTicks = 3;
constexpr float kRubFadeSeconds = 0.25f;
}  // namespace

ToolGameLayer::ToolGameLayer(const std::string& name, std::string tickName)
    : CareGameLayer(name, E_GAME_KIND::TOOL, std::move(tickName)) {}

HitResult ToolGameLayer::hitBody(std::string_view group, bool show, const HitOptions& options) const {
    PetNode& dog = pet();
    return SoapGame::setIsShowAttachMentFunc(tarObject.get(), dog.armature.get(), dog.armatureTables, group,
                                             show, options);
}

HitResult ToolGameLayer::hitBigFoam(std::string_view group, bool show, const HitOptions& options) const {
    PetNode& dog = pet();
    return SoapGame::setIsShowAttachMentFunc(tarObject.get(), dog.bigFoamArmature.get(), dog.bigFoamTables,
                                             group, show, options);
}

void ToolGameLayer::sweep(E_HIT_MODE mode, bool wet) {
    PetNode& dog = pet();
    const HitOptions options{.mode = mode};
    const HitResult drops = hitBody(E_ANIMATION_TYPE::DROPS, wet, options);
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
    if (m_rubSound && ++m_quietTicks >= kRubQuietTicks) fadeRub();
}

void ToolGameLayer::fadeRub() {
    SoundManager::instance().fadeOutEffect(m_rubSound, kRubFadeSeconds);
    m_rubSound = 0;
}

void ToolGameLayer::goBackFirst() {
    if (m_rubSound) fadeRub();
    if (m_loopSounds) SoundManager::instance().stopAllEffects();
}

}  // namespace game
