#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/Preloader.h"
#include "engine/files/FileUtils.h"
#include "engine/render/TextureCache.h"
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

}  // namespace
