#include "game/ui/CheerBurst.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "game/ui/GameTools.h"
#include "game/ui/SoundManager.h"

namespace game {

namespace {
constexpr const char* kBursts[] = {"images/layer/gameLayer/Common/spr_cheer_stars.plist",
                                   "images/layer/gameLayer/Common/spr_cheer_hearts.plist"};
constexpr const char* kCheerTune = "musics/effect_cheer.mp3";
constexpr const char* kHappyYip = "musics/effect_happy_dog.mp3";
constexpr int kBurstZ = 200;
// The last particle has faded by then.
constexpr float kBurstLife = 2;
}  // namespace

void CheerBurst::at(engine::Node* parent, engine::Vec2 at) {
    engine::Log::line("CheerBurst:at");
    auto& sound = SoundManager::instance();
    sound.playEffect(kCheerTune);
    sound.playEffect(kHappyYip);
    for (const char* file : kBursts) {
        auto burst = engine::ParticleSystem::create(file);
        burst->setPosition(at);
        // Scaled as the room's props are.
        GameTools::getInstance().scaleFitOutScreen(burst);
        engine::ParticleSystem* node = burst.get();
        burst->runAction(
            engine::Sequence::create({engine::DelayTime::create(kBurstLife),
                                      engine::CallFunc::create([node] { node->removeFromParent(); })}));
        parent->addChild(burst, kBurstZ);
    }
}

}  // namespace game
