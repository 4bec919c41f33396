// A particle file (a property list). What reads emits for a few frames and draws.

#include "FuzzEngine.h"
#include "engine/particles/ParticleSystem.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto& fuzzEngine = fuzz::FuzzEngine::get();
    auto system = engine::ParticleSystem::create(
        fuzzEngine.put("input.plist", {reinterpret_cast<const char*>(data), size}));
    if (system) fuzzEngine.play(*system, 4, 0.25f);
    fuzzEngine.forget();
    return 0;
}
