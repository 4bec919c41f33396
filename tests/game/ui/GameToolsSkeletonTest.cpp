/*
 * Loads a small skeleton through GameTools from a folder filled at run time, and tells which atlas
 * was used by where the body's picture lies on the page.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/skeleton/SkeletonAnimation.h"
#include "game/ui/GameTools.h"
#include "support/GameHarness.h"

using game::GameTools;

TEST(GameToolsSkeleton, LoadsDirectorySlashNameWithTheAtlasOfTheSameNameUnlessOneIsGiven) {
    test::GameHarness h;
    namespace fs = std::filesystem;
    const fs::path data = PUPCARE_SOURCE_DIR "/tests/data/skeleton";
    const std::string dir = h.writablePath() + "Pet";
    fs::create_directories(dir);
    fs::copy_file(data / "pup.json", dir + "/hsq_bzm.json");
    fs::copy_file(data / "pup.atlas", dir + "/hsq_bzm.atlas");
    fs::copy_file(data / "pup.png", dir + "/pup.png");
    // Another atlas for the same skeleton, with the body elsewhere on the page.
    std::ifstream in(data / "pup.atlas");
    std::string atlas((std::istreambuf_iterator<char>(in)), {});
    // Only the y changes, from 0 to 4, so the two atlases differ in a single rectangle. If the
    // text were not found, replace would throw and the test would fail here.
    atlas.replace(atlas.find("body 0 0"), 8, "body 0 4");
    // The temporary stream closes at the end of this statement, so the file is complete before it
    // is loaded.
    std::ofstream(dir + "/other.atlas") << atlas;

    auto& tools = GameTools::getInstance();
    auto own = tools.createBoneAnimationWithSpine(dir, "hsq_bzm");
    ASSERT_TRUE(own->isValid());
    EXPECT_EQ(own->getParent(), nullptr);
    // No animation is started by loading; that is left to the caller.
    EXPECT_EQ(own->getState().getCurrent(), nullptr);
    auto body = [](engine::SkeletonAnimation& s) {
        return s.getSkeleton()->getSlots()[s.getSkeleton()->getData().findSlot("body")].attachment->source;
    };
    EXPECT_EQ(body(*own), engine::Rect(0, 0, 100, 60));
    auto other = tools.createBoneAnimationWithSpine(dir, "hsq_bzm", "other");
    ASSERT_TRUE(other->isValid());
    EXPECT_EQ(body(*other), engine::Rect(0, 4, 100, 60));

    // A missing skeleton still gives a node that can be asked isValid(), and the log names the
    // path.
    auto missing = tools.createBoneAnimationWithSpine(dir, "hsq_qcm");
    EXPECT_FALSE(missing->isValid());
    EXPECT_TRUE(h.logged("skeleton \"" + dir + "/hsq_qcm.json\""));
}
