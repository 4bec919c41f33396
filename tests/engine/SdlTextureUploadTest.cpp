#include <gtest/gtest.h>

#include <filesystem>

#include "engine/Director.h"
#include "engine/Preloader.h"
#include "engine/files/FileUtils.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/TextureCache.h"
#include "support/SdlHarness.h"

namespace {

// A big picture read ahead is copied into its texture over several frames and reaches the cache only
// once whole; drawn, it gives the pixels of the same file loaded at once, opaque or blended, top half to
// bottom.
TEST(SdlTextureUpload, ABigPictureReadAheadArrivesWholeOverFramesAndDrawsAsLoaded) {
    struct Case {
        const char* name;
        engine::Color4B top, bottom;
    };
    const Case cases[] = {{"opaque", {200, 40, 10, 255}, {10, 60, 220, 255}},
                          {"blended", {200, 40, 10, 128}, {10, 60, 220, 64}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::SdlHarness h;
        // 2 MB of pixels: more than a frame's share.
        const std::string file = h.writePng("ahead.png", 1024, 512, c.top, c.bottom);
        std::filesystem::copy_file(file, h.folder() / "loaded.png");
        auto& director = engine::Director::getInstance();
        director.getFileUtils().addSearchPath(h.folder().string());
        auto& cache = director.getTextureCache();
        auto& preloader = director.getPreloader();

        preloader.preload({"ahead.png"});
        preloader.waitForPictures();
        int frames = 0;
        for (; !cache.getTextureForKey("ahead.png") && frames < 20; ++frames) director.tick(1 / 60.f);
        EXPECT_GE(frames, 3) << "made in one frame";
        ASSERT_TRUE(cache.getTextureForKey("ahead.png"));
        EXPECT_TRUE(preloader.isIdle());

        auto drawn = [&](const char* name) {
            auto sprite = engine::Sprite::create(name);
            sprite->setAnchorPoint({0, 0});
            sprite->setPosition(-400, -200);
            h.scene()->addChild(sprite);
            auto pixels = h.draw();
            sprite->removeFromParent();
            return pixels;
        };
        const auto ahead = drawn("ahead.png");
        EXPECT_EQ(ahead.argb, drawn("loaded.png").argb);
        // The canvas shows the picture's middle rows: the bottom of the top half, the top of the bottom.
        EXPECT_NE(ahead.at(10, 250), ahead.at(10, 10));
    }
}

}  // namespace
