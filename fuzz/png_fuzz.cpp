// A picture as a download brings it: the header check the download makes, then the texture made from the
// bytes on the SDL backend (an offscreen canvas), as the engine thread makes it.

#include <cstdlib>

#include "engine/Director.h"
#include "engine/render/PngHeader.h"
#include "engine/render/TextureCache.h"
#include "platform/GameTool.h"
#include "support/SdlHarness.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static test::SdlHarness* sdl = [] {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        return new test::SdlHarness({64, 64});
    }();
    (void)sdl;
    std::vector<uint8_t> bytes(data, data + size);
    auto png = engine::PngHeader::read(bytes);
    const std::uint32_t maxSide = platform::GameTool::Limits{}.imageMaxSide;
    if (!png || png->width > maxSide || png->height > maxSide) return 0;
    auto& textures = engine::Director::getInstance().getTextureCache();
    textures.addImageFromData("icon", bytes);
    textures.removeTextureForKey("icon");
    return 0;
}
