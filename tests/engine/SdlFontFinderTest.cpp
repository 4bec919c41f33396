#include "engine/sdl/SdlFontFinder.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/sdl/SdlTextRenderer.h"

using namespace engine;

namespace {

TEST(SdlFontFinderTest, FindsTheFamiliesByNameAndFallsBackToThePackagedFile) {
    // fontconfig finds the installed faces wherever the distribution keeps them.
    for (const SdlFontFace& face : {SdlTextRenderer::kLatinFace, SdlTextRenderer::kChineseFace}) {
        const std::string file = findFontFile(face);
        EXPECT_TRUE(std::filesystem::is_regular_file(file)) << face.family << ": " << file;
        EXPECT_EQ(std::filesystem::path(file).filename(),
                  std::filesystem::path(face.packagedFile).filename());
    }
    // A family nobody has is not swapped for fontconfig's nearest face.
    EXPECT_EQ(findFontFile({"No Such Family", "Bold", "/nowhere/face.ttf"}), "/nowhere/face.ttf");
}

}  // namespace
