// A picture as a download brings it: checked and decoded as on the download's thread, on the SDL backend
// (an offscreen canvas), then made a texture as on the engine thread.

#include <cstdlib>

#include "FuzzEngine.h"
#include "engine/Director.h"
#include "engine/base/Log.h"
#include "engine/render/TextureCache.h"
#include "platform/GameTool.h"
#include "support/SdlHarness.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static test::SdlHarness* sdl = [] {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        auto* harness = new test::SdlHarness({64, 64});
        engine::Log::setSink(fuzz::logSink());
        return harness;
    }();
    (void)sdl;
    std::string why;
    auto picture = platform::GameTool::decodeDownload({data, data + size},
                                                      platform::GameTool::Limits{}.imageMaxSide, why);
    // What became of the input, for the replay program to show.
    if (!picture) return engine::Log::print("png_fuzz: dropped, ", why), 0;
    engine::Log::print("png_fuzz: a picture of ", picture->width, " x ", picture->height);
    auto& textures = engine::Director::getInstance().getTextureCache();
    textures.addPicture("icon", *picture);
    textures.removeTextureForKey("icon");
    return 0;
}
