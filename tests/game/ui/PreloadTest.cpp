#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <string>

#include "engine/Preloader.h"
#include "engine/render/TextureCache.h"
#include "engine/skeleton/SkeletonDataCache.h"
#include "game/store/ParentEntity.h"
#include "game/ui/UILayerManager.h"
#include "support/GameHarness.h"

namespace {

// How many pictures and skeletons have been read from their files.
struct Loaded {
    size_t pictures, skeletons;
    bool operator==(const Loaded&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Loaded& l) {
        return out << l.pictures << " pictures, " << l.skeletons << " skeletons read";
    }
};

class Preload : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(h.boot()); }
    // What the caches hold once the preloader has done what it was asked.
    Loaded settled() {
        h.settlePreloads();
        EXPECT_TRUE(h.director().getPreloader().isIdle());
        return loaded();
    }
    Loaded loaded() {
        return {h.director().getTextureCache().filesRead(), h.director().getSkeletonDataCache().filesRead()};
    }
    std::string top() {
        auto* layer = game::UILayerManager::instance().getRecentLayer();
        return layer ? layer->getName() : "";
    }
    test::GameHarness h;
};

// Each screen is read while the one before it shows, so building it reads no picture or skeleton
// file, though the pictures of the screens that have gone are let go on the way.
TEST_F(Preload, EachScreenFindsItsPicturesAndSkeletonsLoadedWhenItIsPushed) {
    h.advance(1);
    Loaded before = settled();
    h.advance(test::kPastTheLaunch - 1.f);
    ASSERT_EQ(top(), "MainLayer");
    EXPECT_EQ(loaded(), before) << "home";

    h.advance(1);
    before = settled();
    h.tap(512, 174);
    ASSERT_EQ(top(), "ChooseLayer");
    EXPECT_EQ(loaded(), before) << "choose";

    h.advance(1);
    before = settled();
    h.drag(512, 500, 900, 40, 0.3f);
    ASSERT_EQ(top(), "ParlourRoomArea");
    EXPECT_EQ(loaded(), before) << "parlour";

    struct Move {
        float listY;
        const char* room;
    } moves[] = {{468, "BathRoomArea"}, {358, "YardRoomArea"}};
    for (const Move& move : moves) {
        h.advance(1);
        h.tap(80, 688);
        h.advance(0.5f);
        before = settled();
        h.tap(80, move.listY);
        EXPECT_EQ(loaded(), before) << "the bar to " << move.room;
        h.advance(1);
        ASSERT_EQ(top(), "UIProgresser");
        before = settled();
        h.advance(1.8f);
        ASSERT_EQ(top(), move.room);
        EXPECT_EQ(loaded(), before) << move.room;
    }
}

// The logo reads the home screen in the language the parents chose, not the system's it replaces.
TEST(PreloadInTheParentsLanguage, TheHomeScreenFindsItsLanguageFolderLoaded) {
    const std::string folder =
        (std::filesystem::temp_directory_path() / ("pupcare-preload-" + std::to_string(getpid()))).string() +
        "/";
    std::filesystem::create_directories(folder);
    {
        test::GameHarness h;
        h.settings().dataDir = folder;
        h.native().setAnswer("getLanguage", "3");
        ASSERT_TRUE(h.boot());
        game::ParentEntity::instance().setLanguage("2");
    }
    test::GameHarness h;
    h.settings().dataDir = folder;
    h.native().setAnswer("getLanguage", "3");
    ASSERT_TRUE(h.boot());
    h.advance(1);
    h.settlePreloads();
    const size_t before = h.director().getTextureCache().size();
    h.advance(test::kPastTheLaunch - 1.f);
    auto* home = game::UILayerManager::instance().getRecentLayer();
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->getName(), "MainLayer");
    EXPECT_EQ(h.director().getTextureCache().size(), before);
    std::filesystem::remove_all(folder);
}

}  // namespace
