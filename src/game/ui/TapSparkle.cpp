#include "game/ui/TapSparkle.h"

#include "engine/Director.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/nodes/Scene.h"
#include "engine/particles/ParticleSystem.h"
#include "game/ui/GameTools.h"
#include "game/ui/SoundManager.h"

namespace game {

namespace {
constexpr const char* kStars = "images/layer/gameLayer/Common/spr_tap_sparkle.plist";
constexpr const char* kChime = "musics/effect_tap_sparkle.mp3";
// Above every screen and popup.
constexpr int kSparkleZ = 20000;
// Long enough for the last star to fade.
constexpr float kSparkleSeconds = 1;
}  // namespace

void TapSparkle::at(engine::Vec2 windowPoint) {
    SoundManager::instance().playEffect(kChime);
    starsAt(windowPoint);
}

void TapSparkle::starsAt(engine::Vec2 windowPoint) {
    engine::Scene* scene = engine::Director::getInstance().getRunningScene();
    if (!scene) return;
    auto stars = engine::ParticleSystem::create(kStars);
    stars->setPosition(windowPoint);
    GameTools::getInstance().scaleFitOutScreen(stars);
    engine::ParticleSystem* node = stars.get();
    stars->runAction(
        engine::Sequence::create({engine::DelayTime::create(kSparkleSeconds),
                                  engine::CallFunc::create([node] { node->removeFromParent(); })}));
    scene->addChild(stars, kSparkleZ);
}

}  // namespace game
