// A skeleton: its text atlas, a NUL, its JSON. What reads, plays every animation in every skin and draws.

#include "FuzzEngine.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto& fuzzEngine = fuzz::FuzzEngine::get();
    auto parts = fuzz::splitAtNul(data, size, 2);
    std::string atlas = fuzzEngine.put("input.atlas", parts[0]);
    std::string json = fuzzEngine.put("input.json", parts.size() > 1 ? parts[1] : "");
    if (auto skeleton = engine::SkeletonReader::read(json, atlas)) {
        auto node = engine::make<engine::SkeletonAnimation>(skeleton);
        for (const auto& skin : skeleton->skins) {
            node->setSkin(skin.name);
            for (const auto& animation : skeleton->animations) {
                node->setAnimation(animation.name, true);
                fuzzEngine.play(*node, 3, 0.4f);
            }
        }
    }
    fuzzEngine.forget();
    return 0;
}
