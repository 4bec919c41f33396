// A sprite sheet (a property list of named frames). Each frame it registers is shown on a sprite and drawn.

#include "FuzzEngine.h"
#include "engine/Director.h"
#include "engine/files/PlistReader.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/SpriteFrameCache.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto& fuzzEngine = fuzz::FuzzEngine::get();
    std::string sheet = fuzzEngine.put("input.plist", {reinterpret_cast<const char*>(data), size});
    auto& frames = engine::Director::getInstance().getSpriteFrameCache();
    if (frames.addSpriteFramesWithFile(sheet)) {
        std::string fault;
        auto plist = engine::PlistReader::read(sheet, fault);
        for (const auto& [name, frame] : (*plist)["frames"].items())
            if (auto sprite = engine::Sprite::createWithSpriteFrameName(name))
                fuzzEngine.play(*sprite, 1, 0.f);
    }
    fuzzEngine.forget();
    return 0;
}
