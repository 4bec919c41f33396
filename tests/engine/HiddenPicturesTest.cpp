#include <gtest/gtest.h>

#include <fstream>

#include "engine/Director.h"
#include "engine/Preloader.h"
#include "engine/files/FileUtils.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonDataCache.h"
#include "support/SdlHarness.h"

namespace {

// A sweep lets go of the pixels of big pictures that something holds but nothing shows (a screen under
// the one on top), sparing what shows, what was asked for in that frame, what the read-ahead lists and
// small pictures. One let go is read again when drawn, or by a read-ahead before it is drawn.
TEST(HiddenPictures, LetTheirPixelsGoUntilDrawnOrReadAheadAgain) {
    test::SdlHarness h;
    const engine::Color4B green{20, 200, 40, 255};
    for (const char* name : {"shown.png", "hidden.png", "ahead.png"}) h.writePng(name, 512, 512, green);
    h.writePng("small.png", 64, 64, green);
    auto& director = engine::Director::getInstance();
    director.getFileUtils().addSearchPath(h.folder().string());
    auto& cache = director.getTextureCache();
    auto& preloader = director.getPreloader();

    auto screen = engine::Node::create();  // under the screen on top
    h.scene()->addChild(screen);
    for (const char* name : {"hidden.png", "ahead.png", "small.png"})
        screen->addChild(engine::Sprite::create(name));
    auto shown = engine::Sprite::create("shown.png");
    shown->setPosition(600, 600);  // off the canvas: the screen's pictures alone draw on it
    h.scene()->addChild(shown);
    screen->setVisible(false);
    auto sweep = [&](std::vector<std::string> ahead) {
        director.tick(1 / 60.f);
        preloader.releaseKept();
        preloader.preload(ahead);
        director.removeUnusedPictures();
    };
    auto hasPixels = [&](const char* name) { return cache.getTextureForKey(name)->hasPixels(); };

    sweep({"ahead.png"});
    EXPECT_FALSE(hasPixels("hidden.png"));
    EXPECT_TRUE(hasPixels("shown.png"));
    EXPECT_TRUE(hasPixels("ahead.png"));
    EXPECT_TRUE(hasPixels("small.png"));

    // Shown again before anything read it: read at once, and drawn.
    screen->setVisible(true);
    const auto pixels = h.draw();
    EXPECT_TRUE(hasPixels("hidden.png"));
    EXPECT_EQ(pixels.at(10, 10), green);

    // Hidden again, then read ahead: its pixels come back before it is drawn.
    screen->setVisible(false);
    sweep({});
    EXPECT_FALSE(hasPixels("hidden.png"));
    EXPECT_FALSE(hasPixels("ahead.png")) << "the read-ahead before last";
    sweep({"hidden.png"});
    preloader.waitForPictures();
    for (int frames = 0; !hasPixels("hidden.png") && frames < 10; ++frames) director.tick(1 / 60.f);
    EXPECT_TRUE(hasPixels("hidden.png"));
    EXPECT_TRUE(preloader.isIdle());
}

// A skeleton made from cached data in the frame of a sweep (a screen built but not yet shown) keeps
// its page's pixels, as a picture asked for by name in that frame does.
TEST(HiddenPictures, APageOfASkeletonMadeInTheSweepsFrameKeepsItsPixels) {
    test::SdlHarness h;
    h.writePng("big.png", 512, 512, {20, 200, 40, 255});
    std::ofstream(h.folder() / "big.atlas") << "page big.png\nbody 0 0 100 60\n";
    std::ofstream(h.folder() / "big.json")
        << R"({"bones":[{"name":"root"}],"slots":[{"name":"s","bone":"root","attachment":"body"}],)"
        << R"("skins":{"default":{"s":{"body":{"width":100,"height":60}}}}})";
    auto& director = engine::Director::getInstance();
    director.getFileUtils().addSearchPath(h.folder().string());
    auto make = [] { return engine::SkeletonAnimation::createWithJsonFile("big.json", "big.atlas"); };
    auto first = make();  // read, and held by a hidden screen
    ASSERT_TRUE(first->getSkeleton());
    director.tick(1 / 60.f);
    auto next = make();  // the next screen's, from the cache
    director.removeUnusedPictures();
    EXPECT_TRUE(director.getTextureCache().getTextureForKey("big.png")->hasPixels());
}

}  // namespace
