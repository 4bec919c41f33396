#include "game/care/ToolGameLayer.h"

#include "engine/particles/ParticleSystem.h"
#include "game/care/washing/SoapGame.h"
#include "game/ui/SoundManager.h"

namespace game {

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

void ToolGameLayer::goBackFirst() {
    if (m_loopSounds) SoundManager::instance().stopAllEffects();
}

}  // namespace game
