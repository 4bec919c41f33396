/*
 * Covers the smaller helpers of GameTools: sprite buttons and menus, layer backgrounds, distinct
 * random draws, the network question, the language folder and the start-up values. Widgets are put
 * on the harness's scene and tapped at window coordinates, or measured directly. Pictures are
 * registered in the texture cache before a widget asks for them, and the random generator is
 * seeded wherever a draw has to be repeatable.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/base/Random.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/MenuItemSprite.h"
#include "engine/render/TextureCache.h"
#include "game/native/GlobalV.h"
#include "game/ui/GameTools.h"
#include "support/GameHarness.h"
#include "support/PngBytes.h"
#include "support/RecordingRenderer.h"

using engine::Size;
using engine::Vec2;
using game::GameTools;

namespace {
// Registers a picture of the given size under `name`.
void registerPicture(const std::string& name, uint32_t w, uint32_t h) {
    engine::Director::getInstance().getTextureCache().addImageFromData(name, test::pngData(w, h));
}

// Members are built in the order they are declared, so the harness has to stay first: GameTools
// and the texture cache used by the constructor belong to the game it starts.
struct WidgetFixture : testing::Test {
    test::GameHarness h;
    GameTools& tools = GameTools::getInstance();
    int taps = 0;
    GameTools::TapHandler countTaps = [this](engine::MenuItem*) { ++taps; };

    WidgetFixture() { registerPicture("btn.png", 100, 60); }
};
}  // namespace

// The pressed picture grows about the button's centre. At 1.1 it is 110 x 66, that is 10 wider and
// 6 higher, so its corner moves by half of that to (-5, -3).
TEST_F(WidgetFixture, PressedCopyIsEnlargedAndStaysCentred) {
    struct Case {
        float scale;
        Vec2 position;
    };
    for (Case c : {Case{1.1f, {-5, -3}}, Case{1, {0, 0}}}) {
        auto item = tools.createSpriteItem("btn.png", c.scale, countTaps);
        SCOPED_TRACE(c.scale);
        EXPECT_EQ(item->getContentSize(), Size(100, 60));
        EXPECT_EQ(item->getAnchorPoint(), Vec2(0.5f, 0.5f));
        engine::Node* pressed = item->getSelectedImage();
        engine::Rect box = pressed->getBoundingBox();
        EXPECT_NEAR(box.origin.x, c.position.x, 1e-4);
        EXPECT_NEAR(box.origin.y, c.position.y, 1e-4);
        EXPECT_NEAR(box.size.width, 100 * c.scale, 1e-4);
        EXPECT_NEAR(box.size.height, 60 * c.scale, 1e-4);
        EXPECT_EQ(item->getNormalImage()->getBoundingBox(), engine::Rect(0, 0, 100, 60));
        EXPECT_EQ(item->getDisabledImage()->getBoundingBox(), engine::Rect(0, 0, 100, 60));
    }
}

// Placed at (300, 200), a 100 x 60 button covers 250 to 350 across and 170 to 230 up. The first
// two taps fall 1 inside opposite corners and the third 1 outside the left edge.
TEST_F(WidgetFixture, SpriteMenuCentresItsButtonOnThePointItIsPlacedAt) {
    auto menu = tools.createSpriteMenu("btn.png", 1.05f, countTaps);
    EXPECT_EQ(menu->getContentSize(), Size(100, 60));
    auto* item = menu->getChildByName<engine::MenuItemSprite>("MenuItem");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(menu->getChildrenCount(), 1u);
    menu->setPosition(300, 200);
    h.scene()->addChild(menu);
    h.tap(251, 171);  // just inside the bottom-left corner
    h.tap(349, 229);  // just inside the top-right corner
    h.tap(249, 200);  // just outside on the left
    EXPECT_EQ(taps, 2);
}

// Anchored at its bottom-left corner and placed at (10, 20), the 200 x 100 item reaches x = 210,
// so the tap at 205 counts and the one at 215 does not.
TEST_F(WidgetFixture, EmptyItemDrawsNothingAndTakesTapsOverItsArea) {
    test::RecordingRenderer renderer;
    h.backend().setRenderer(&renderer);
    auto item = tools.createEmptySpriteItem({200, 100}, {0, 0}, {10, 20}, countTaps);
    EXPECT_EQ(item->getPosition(), Vec2(10, 20));
    auto menu = engine::Menu::create();
    menu->addChild(item);
    h.scene()->addChild(menu);
    h.frame();
    EXPECT_TRUE(renderer.quads.empty());
    h.tap(205, 115);
    h.tap(215, 115);
    EXPECT_EQ(taps, 1);
    // The renderer is a local that dies before the fixture's harness, so the backend must not keep
    // pointing at it.
    h.backend().setRenderer(nullptr);
}

// The window is twice the design width and exactly its height, so the picture is stretched 2 by 1
// to fill it and does not keep its proportions.
TEST(GameToolsWidgets, LayerBackgroundIsCentredAndStretched) {
    test::GameHarness h({2048, 768});
    registerPicture("bg.png", 1024, 768);
    auto layer = engine::Layer::create();
    GameTools::getInstance().addLayerBg("bg.png", layer);
    ASSERT_EQ(layer->getChildrenCount(), 1u);
    engine::Node* bg = layer->getChildren()[0];
    EXPECT_EQ(bg->getPosition(), Vec2(1024, 384));
    EXPECT_EQ(bg->getBoundingBox(), engine::Rect(0, 0, 2048, 768));
}

TEST(GameToolsUtilities, DistinctDrawsFromOneToN) {
    test::GameHarness h;
    engine::Random::seed(7);
    auto& tools = GameTools::getInstance();
    struct Case {
        int n, k;
        size_t size;
    };
    // The draw holds min(n, k) numbers, and none when either is zero or negative: asking for 5 out
    // of 3 gives 3.
    for (Case c : {Case{5, 3, 3}, Case{3, 5, 3}, Case{5, 5, 5}, Case{1, 1, 1}, Case{0, 4, 0}, Case{4, 0, 0},
                   Case{-2, 3, 0}}) {
        SCOPED_TRACE(testing::Message() << c.n << ", " << c.k);
        for (int round = 0; round < 20; ++round) {
            auto drawn = tools.randFromDataForUniqueness(c.n, c.k);
            ASSERT_EQ(drawn.size(), c.size);
            // A set drops repeats, so equal sizes mean that no number was drawn twice.
            std::set<int> distinct(drawn.begin(), drawn.end());
            EXPECT_EQ(distinct.size(), drawn.size());
            for (int v : drawn) EXPECT_TRUE(v >= 1 && v <= c.n) << v;
        }
    }
    // Every ordering of 1..3 turns up: the draw really shuffles.
    std::set<std::vector<int>> orders;
    for (int i = 0; i < 200; ++i) orders.insert(tools.randFromDataForUniqueness(3, 3));
    // Three numbers have 3! = 6 orders. The seed is fixed above, so the 200 draws come out the
    // same on each run.
    EXPECT_EQ(orders.size(), 6u);
}

// Drawing all 10 of 10 leaves only the order free, so equality here shows that the shuffle takes
// its randomness from the seeded engine generator alone.
TEST(GameToolsUtilities, DrawsReplayUnderTheSameSeed) {
    test::GameHarness h;
    auto& tools = GameTools::getInstance();
    engine::Random::seed(42);
    auto first = tools.randFromDataForUniqueness(10, 10);
    engine::Random::seed(42);
    EXPECT_EQ(tools.randFromDataForUniqueness(10, 10), first);
}

TEST(GameToolsUtilities, NetworkIsOnOnlyWhenTheBridgeAnswersOne) {
    test::GameHarness h;
    auto& tools = GameTools::getInstance();
    // The answer must be exactly "1": the case "11" rules out a test of the first character only,
    // and an empty answer counts as off.
    for (auto [answer, on] : {std::pair{"1", true}, {"0", false}, {"", false}, {"11", false}}) {
        h.native().setAnswer("isNetworkOk", answer);
        EXPECT_EQ(tools.isNetWorkOn(), on) << answer;
    }
    EXPECT_EQ(h.native().calls().back(), (platform::ScriptedPlatform::Call{"isNetworkOk", "{}"}));
}

TEST(GameToolsEnvironment, LanguageFolderFollowsTheLanguageCode) {
    test::GameHarness h;
    auto& tools = GameTools::getInstance();
    struct Case {
        const char* code;
        const char* folder;
    };
    for (Case c : {Case{"1", "cn_"}, Case{"2", "tw_"}, Case{"3", "en_"}}) {
        game::GlobalV.language = c.code;
        EXPECT_EQ(tools.getCurLanguageDict(), std::string(c.folder) + "/");
        EXPECT_EQ(tools.getCurLanguageDict(true), std::string(c.folder) + "/");
        // The slash is added unless the caller passes false, which gives the bare folder name.
        EXPECT_EQ(tools.getCurLanguageDict(false), c.folder);
    }
    // GlobalV outlives the harness, so the last code tried would otherwise carry over into later
    // tests.
    game::GlobalV = game::GlobalValues{};
}

TEST(GameToolsEnvironment, StartUpReadsTheWindowAndThePlatform) {
    struct Case {
        const char* platform;
        bool android;
    };
    for (Case c : {Case{"android", true}, Case{"", false}, Case{"ios", false}}) {
        test::GameHarness h({2048, 768});
        // The platform has to be in the settings before boot(), which is where the Android flag
        // gets decided. Only "android" turns it on; an empty name does not.
        h.settings().platform = c.platform;
        ASSERT_TRUE(h.boot());
        EXPECT_EQ(GameTools::getInstance().isAndroid(), c.android) << c.platform;
        EXPECT_FLOAT_EQ(GameTools::getInstance().scaleX, 2);
        game::GlobalV = game::GlobalValues{};
    }
}
