// An armature description, its bones showing the frames of the tests' logo. What reads plays each of its
// animations and draws.

#include "FuzzEngine.h"
#include "engine/Director.h"
#include "engine/armature/Armature.h"
#include "engine/render/SpriteFrameCache.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto& fuzzEngine = fuzz::FuzzEngine::get();
    static const bool framesLoaded =
        engine::Director::getInstance().getSpriteFrameCache().addSpriteFramesWithFile(
            fuzzEngine.putFixture("tests/data/armature/logo.plist", "logo.plist"),
            fuzzEngine.putFixture("tests/data/armature/logo.png", "logo.png"));
    (void)framesLoaded;
    std::string config = fuzzEngine.put("input.ExportJson", {reinterpret_cast<const char*>(data), size});
    if (auto armature = engine::ArmatureData::read(config)) {
        auto node = engine::make<engine::Armature>(armature);
        for (size_t i = 0; i < armature->animations.size(); ++i) {
            node->playWithIndex(int(i), i % 2 == 1);
            fuzzEngine.play(*node, 3, 0.4f);
        }
    }
    return 0;
}
