#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/Preloader.h"
#include "engine/files/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "engine/skeleton/SkeletonDataCache.h"
#include "support/EngineHarness.h"
#include "support/PngBytes.h"

namespace {

namespace fs = std::filesystem;

// The worker reads a picture where the engine found it, whether the search path is absolute or, as
// `--res-dir res` gives it, relative to the working directory: one frame after the decode, it is a
// texture that nothing has asked for yet.
TEST(Preloader, DecodesAheadAlongAbsoluteAndRelativeSearchPaths) {
    const fs::path dir = fs::temp_directory_path() / ("pupcare-preload-" + std::to_string(::getpid()));
    test::writePng((dir / "ahead.png").string(), 8, 6);
    for (const fs::path& searchPath : {dir, fs::relative(dir)}) {
        SCOPED_TRACE(searchPath.string());
        ASSERT_TRUE(searchPath.is_absolute() == (searchPath == dir));
        test::EngineHarness h;
        h.director().getFileUtils().addSearchPath(searchPath.string());
        auto& preloader = h.director().getPreloader();
        preloader.preload({"ahead.png"});
        preloader.waitForPictures();
        h.frame();
        EXPECT_TRUE(preloader.isIdle());
        const engine::Texture* texture = h.director().getTextureCache().getTextureForKey("ahead.png");
        ASSERT_TRUE(texture);
        EXPECT_EQ(texture->getPixelsWide(), 8);
        EXPECT_EQ(texture->getPixelsHigh(), 6);
    }
    fs::remove_all(dir);
}

// A sweep of unused pictures lets go of a screen's pictures once nothing shows them, spares what the
// latest read-ahead listed (read by it, or found already loaded), keeps placeholders and pictures that
// came as bytes, and a picture it let go is read ahead again when asked.
TEST(Preloader, UnusedPicturesGoOnceNothingShowsThemOrIsToShowThem) {
    const fs::path dir = fs::temp_directory_path() / ("pupcare-sweep-" + std::to_string(::getpid()));
    for (const char* name : {"shown.png", "ahead.png", "loaded.png", "gone.png"})
        test::writePng((dir / name).string(), 4, 4);
    test::EngineHarness h;
    h.director().getFileUtils().addSearchPath(dir.string());
    auto& cache = h.director().getTextureCache();
    auto& preloader = h.director().getPreloader();
    auto read = [&](std::vector<std::string> names) {
        preloader.preload(names);
        preloader.waitForPictures();
        h.frame();
    };
    engine::Ptr<engine::Texture> shown = cache.addImage("shown.png");
    cache.addImage("loaded.png");
    cache.addImage("gone.png");
    cache.addImage("missing.png");  // a placeholder
    cache.addImageFromData("download", test::pngData(4, 4));
    read({"ahead.png", "loaded.png"});

    h.director().removeUnusedPictures();
    EXPECT_TRUE(cache.getTextureForKey("shown.png"));
    EXPECT_FALSE(cache.getTextureForKey("gone.png"));
    EXPECT_TRUE(cache.getTextureForKey("missing.png"));
    EXPECT_TRUE(cache.getTextureForKey("download"));
    EXPECT_TRUE(cache.getTextureForKey("ahead.png")) << "read ahead";
    EXPECT_TRUE(cache.getTextureForKey("loaded.png")) << "listed by the read-ahead, loaded already";

    // The screen read ahead for is built (it holds one of the two) and goes; the one that showed too.
    engine::Ptr<engine::Texture> user = cache.addImage("ahead.png");
    preloader.releaseKept();
    h.director().removeUnusedPictures();
    EXPECT_TRUE(cache.getTextureForKey("ahead.png"));
    EXPECT_FALSE(cache.getTextureForKey("loaded.png"));
    user = nullptr, shown = nullptr;
    h.director().removeUnusedPictures();
    EXPECT_FALSE(cache.getTextureForKey("ahead.png"));
    EXPECT_FALSE(cache.getTextureForKey("shown.png"));

    read({"ahead.png"});
    EXPECT_TRUE(cache.getTextureForKey("ahead.png")) << "read ahead again";
    fs::remove_all(dir);
}

// A skeleton read ahead is parsed on the worker: once the worker is done its files may go, and the
// engine thread still caches it, with its page, at the next frames.
TEST(Preloader, ParsesSkeletonsOnTheWorker) {
    const fs::path dir = fs::temp_directory_path() / ("pupcare-skeleton-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    for (const char* file : {"pup.json", "pup.atlas", "pup.png"})
        fs::copy_file(fs::path(PUPCARE_SOURCE_DIR "/tests/data/skeleton") / file, dir / file);
    test::EngineHarness h;
    h.director().getFileUtils().addSearchPath(dir.string());
    auto& preloader = h.director().getPreloader();
    preloader.preload({"pup.json"});
    preloader.waitForPictures();
    fs::remove(dir / "pup.json");
    fs::remove(dir / "pup.atlas");
    for (int frames = 0; !preloader.isIdle() && frames < 10; ++frames) h.frame();
    EXPECT_TRUE(preloader.isIdle());
    auto data = h.director().getSkeletonDataCache().find("pup.json", "pup.atlas");
    ASSERT_TRUE(data);
    ASSERT_EQ(data->pages.size(), 1u);
    EXPECT_EQ(data->pages[0].get(), h.director().getTextureCache().getTextureForKey("pup.png"));
    fs::remove_all(dir);
}

}  // namespace
