#include "game/screens/MainLayer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/files/FileUtils.h"
#include "engine/nodes/Menu.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/TextureCache.h"
#include "game/ParentGate.h"
#include "game/native/GlobalV.h"
#include "game/ui/ExitDialog.h"
#include "game/ui/PopWinUiManager.h"
#include "game/ui/UILayerManager.h"
#include "support/GameHarness.h"
#include "support/PngBytes.h"
#include "support/StackedDialog.h"

using game::GlobalV;
using game::MainLayer;
using game::UILayerManager;

namespace {

using test::kPastTheLaunch;
constexpr const char* kBark = "musics/effect_happy_dog.mp3";
constexpr const char* kHomeClick = "musics/effect_click_btn.mp3";

std::string readHomeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void replaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// The test puppy as the home-page skeleton of every language folder, its animations and its second
// skin renamed as the home screen asks for them.
void addHomePageSkeletons(test::GameHarness& h) {
    std::filesystem::path res = std::filesystem::path(h.writablePath()) / "res";
    const std::string data = std::string(PUPCARE_SOURCE_DIR) + "/tests/data/skeleton/pup";
    const struct {
        const char* folder;
        const char* skin;
    } folders[] = {{"cn_", "homepage_baby_1"}, {"tw_", "homepage_baby_2"}, {"en_", "unused"}};
    for (const auto& f : folders) {
        std::filesystem::path dir = res / "images/layer/MainLayer" / f.folder;
        std::filesystem::create_directories(dir);
        std::string json = readHomeFile(data + ".json");
        replaceAll(json, "\"spotted\"", std::string("\"") + f.skin + "\"");
        replaceAll(json, "\"wag\"", "\"homepage_start\"");
        replaceAll(json, "\"nod\"", "\"homepage_goon\"");
        replaceAll(json, "\"blink\"", "\"homepage_star\"");
        replaceAll(json, "\"jump\"", "\"homepage_anniu_light\"");
        std::ofstream(dir / "homepage.json") << json;
        std::ofstream(dir / "homepage.atlas") << readHomeFile(data + ".atlas");
        std::filesystem::copy_file(data + ".png", dir / "pup.png");
    }
    h.director().getFileUtils().addSearchPath(res.string() + "/");
}

// Boots the game and lets the launch screen make way for the home screen. `beforeHome` runs after
// the launch screen is built, before the home screen is.
MainLayer* bootToHome(test::GameHarness& h, const std::function<void()>& beforeHome = {}) {
    if (!h.boot()) return nullptr;
    if (beforeHome) beforeHome();
    h.advance(kPastTheLaunch);
    return dynamic_cast<MainLayer*>(UILayerManager::instance().getRecentLayer());
}

int played(test::GameHarness& h, const std::string& what, const std::string& file) {
    int n = 0;
    for (const auto& call : h.backend().audio().calls()) n += call.what == what && call.path.ends_with(file);
    return n;
}

size_t reports(test::GameHarness& h, const std::string& id) {
    size_t n = 0;
    for (const auto& call : h.native().callsNamed("reportActionLog"))
        n += call.arg.find("\"id\":\"" + id + "\"") != std::string::npos;
    return n;
}

engine::Vec2 centreOf(engine::Node* node) {
    engine::Size s = node->getContentSize();
    return node->convertToWorldSpace({s.width / 2, s.height / 2});
}

}  // namespace

TEST(MainLayer, FollowsTheLaunchWithMusicHiddenBannerAndOneE1) {
    test::GameHarness h;
    MainLayer* home = bootToHome(h);
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->getName(), "MainLayer");
    EXPECT_FALSE(home->isDialogLayer);
    EXPECT_EQ(h.backend().audio().currentMusic(), "musics/music_mainBGM.mp3");
    EXPECT_EQ(played(h, "setMusicVolume", ""), 1);
    auto e1 = h.native().callsNamed("reportActionLog");
    ASSERT_EQ(e1.size(), 1u);
    EXPECT_EQ(e1[0].arg, R"({"reportType":"event", "id":"e1", "age":"1", "sex":"1"})");
    EXPECT_EQ(h.native().callsNamed("hideBanner").size(), 1u);

    // A pop that uncovers it refreshes it: banner hidden again, no new music, no second e1.
    auto& stack = UILayerManager::instance();
    stack.pushLayer(test::stackedDialog());
    stack.popLayer();
    EXPECT_EQ(stack.getRecentLayer(), home);
    EXPECT_EQ(h.native().callsNamed("hideBanner").size(), 2u);
    EXPECT_EQ(reports(h, "e1"), 1u);
    EXPECT_EQ(played(h, "playMusic", "music_mainBGM.mp3"), 1);
    // One background, the three anchors, the touch catcher and the hint hand, as before.
    EXPECT_EQ(home->getChildren().size(), 6u);
}

TEST(MainLayer, TheHomePageAnimationStartsThenLoopsAndThreeStarEffectsFollow) {
    test::GameHarness h;
    addHomePageSkeletons(h);
    MainLayer* home = bootToHome(h);
    ASSERT_NE(home, nullptr);
    engine::SkeletonAnimation* page = home->getHomePage();
    ASSERT_TRUE(page->isValid());
    EXPECT_EQ(page->getPosition(), (engine::Vec2{512, 464}));
    EXPECT_EQ(page->getAnchorPoint(), (engine::Vec2{0.5f, 0}));
    auto effects = [&] {
        std::vector<engine::Vec2> at;
        for (auto& child : home->getMid()->getChildren())
            if (auto* p = dynamic_cast<engine::ParticleSystem*>(child.get())) at.push_back(p->getPosition());
        return at;
    };
    EXPECT_TRUE(effects().empty());
    h.advance(0.6f);
    ASSERT_NE(page->getState().getCurrent(), nullptr);
    EXPECT_EQ(page->getState().getCurrent()->name, "homepage_start");
    EXPECT_EQ(page->getState().getQueueLength(), 1u);
    EXPECT_TRUE(effects().empty());
    h.advance(0.5f);
    EXPECT_EQ(effects(), (std::vector<engine::Vec2>{{256, 546}, {738, 636}, {738, 516}}));
}

TEST(MainLayer, EachLanguageHasItsScaleSkinAndATouchAreaOfTheSameDesignSize) {
    const struct {
        const char* language;
        float scale;
        const char* skin;  // null: the default
        engine::Size area;
    } cases[] = {{"1", 0.5f, "homepage_baby_1", {1300, 800}},
                 {"2", 0.5f, "homepage_baby_2", {1300, 800}},
                 {"3", 1, nullptr, {650, 400}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        test::GameHarness h;
        addHomePageSkeletons(h);
        h.native().setAnswer("getLanguage", c.language);
        MainLayer* home = bootToHome(h);
        ASSERT_NE(home, nullptr);
        engine::SkeletonAnimation* page = home->getHomePage();
        EXPECT_FLOAT_EQ(page->getScale(), c.scale);
        const auto* skin = page->getSkeleton()->getSkin();
        EXPECT_EQ(skin ? skin->name : "", c.skin ? c.skin : "");
        engine::Node* area = home->getHomePageTouchArea();
        EXPECT_EQ(area->getContentSize(), c.area);
        // In the window (the design size here): 650 x 400 centred on the animation's foot.
        engine::Vec2 low = area->convertToWorldSpace({0, 0});
        engine::Vec2 high = area->convertToWorldSpace({c.area.width, c.area.height});
        EXPECT_NEAR(high.x - low.x, 650, 0.01);
        EXPECT_NEAR(high.y - low.y, 400, 0.01);
        EXPECT_NEAR((low.x + high.x) / 2, 512, 0.01);
        EXPECT_NEAR((low.y + high.y) / 2, 464, 0.01);
    }
}

TEST(MainLayer, TheTouchAreaClicksAndKeepsItsTouchesOnlyInside) {
    test::GameHarness h;
    MainLayer* home = bootToHome(h);
    ASSERT_NE(home, nullptr);
    h.backend().audio().clearCalls();
    h.tap(512, 600);  // inside, above the start button
    EXPECT_EQ(played(h, "playEffect", kHomeClick), 1);
    h.tap(150, 300);  // outside
    EXPECT_EQ(played(h, "playEffect", kHomeClick), 1);
}

TEST(MainLayer, BarkingNeedsTheHomeScreenOnTopOfTheStackButNotAboveThePopups) {
    test::GameHarness h;
    h.settings().platform = "android";
    MainLayer* home = bootToHome(h);
    ASSERT_NE(home, nullptr);
    h.advance(5);
    EXPECT_EQ(played(h, "playEffect", kBark), 2);

    auto& stack = UILayerManager::instance();
    stack.pushLayer(test::stackedDialog());
    h.advance(10);
    EXPECT_EQ(played(h, "playEffect", kBark), 2);
    stack.popLayer();  // the refresh starts the barking again

    h.back();  // the exit confirmation, above the stack
    ASSERT_EQ(game::PopWinUiManager::Dialog_PermissionHigh.size(), 1u);
    h.advance(5);
    EXPECT_EQ(played(h, "playEffect", kBark), 4);
}

TEST(MainLayer, TheParentsButtonIsThereExceptOnAndroid) {
    const struct {
        const char* platform;
        size_t buttons;
    } cases[] = {{"ios", 1}, {"android", 0}, {"", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.platform);
        test::GameHarness h;
        h.native().setAnswer("getSystemInfo", std::string(R"({"platform":")") + c.platform + "\"}");
        h.native().setAnswer("getFacebookStatus", "false");
        MainLayer* home = bootToHome(h);
        ASSERT_NE(home, nullptr);
        ASSERT_EQ(home->parentButton != nullptr, c.buttons == 1);
        if (!c.buttons) continue;
        game::GateButton* parents = home->parentButton;
        EXPECT_EQ(parents->getParent(), home->getTop());
        EXPECT_EQ(parents->getLocalZOrder(), 10);
        EXPECT_EQ(parents->getPosition(), (engine::Vec2{69, 123}));
        h.advance(test::kEntrySeconds);
        h.backend().audio().clearCalls();
        test::holdDoor(h, test::centreOf(*parents));
        EXPECT_TRUE(h.logged("MainLayer:clickBtnParent"));
        EXPECT_EQ(played(h, "playEffect", kHomeClick), 1);
    }
}

TEST(MainLayer, OnAndroidTheFacebookStatusIsReadAtEveryBuild) {
    test::GameHarness h;
    h.settings().platform = "android";
    h.native().setAnswer("getFacebookStatus", "false");
    ASSERT_NE(bootToHome(h), nullptr);
    EXPECT_EQ(GlobalV.GFW, "false");
    EXPECT_EQ(h.native().callsNamed("getFacebookStatus").size(), 1u);
    UILayerManager::instance().pushLayer(test::stackedDialog());
    UILayerManager::instance().popLayer();
    EXPECT_EQ(h.native().callsNamed("getFacebookStatus").size(), 2u);
}

TEST(MainLayer, TheStartButtonLeavesHomeForTheChooseScreenWhoseMusicStartsBeforeTheClick) {
    test::GameHarness h;
    engine::Ptr<MainLayer> home = bootToHome(h);
    ASSERT_NE(home, nullptr);
    engine::Node* start = nullptr;
    for (auto& child : home->getMid()->getChildren())
        if (auto* menu = dynamic_cast<engine::Menu*>(child.get())) start = menu->getChildByName("MenuItem");
    ASSERT_NE(start, nullptr);
    engine::Vec2 centre = centreOf(start);
    EXPECT_NEAR(centre.x, 512, 0.01);
    EXPECT_NEAR(centre.y, 384 - 150 - start->getContentSize().height / 2, 0.01);
    h.backend().audio().clearCalls();
    h.tap(centre.x, centre.y);
    EXPECT_TRUE(h.logged("MainLayer:clickBtnStart"));
    const auto& stack = UILayerManager::instance().getLayerList();
    ASSERT_EQ(stack.size(), 1u);
    EXPECT_EQ(stack.back()->getName(), "ChooseLayer");
    EXPECT_EQ(home->getParent(), nullptr);
    std::vector<std::string> sounds;
    for (const auto& call : h.backend().audio().calls())
        if (call.what == "playMusic" || call.what == "playEffect") sounds.push_back(call.path);
    EXPECT_EQ(sounds, (std::vector<std::string>{"musics/music_Arealayer_BGM.mp3", kHomeClick}));
}

TEST(MainLayer, ThePromotionButtonShowsWhenTheRecordHasMembers) {
    const struct {
        const char* name;
        const char* record;
        bool downloaded;  // a texture under "p1" is in the cache
        bool button;
        const char* icon;  // texture key of the icon
    } cases[] = {
        {"empty record", "{}", true, false, nullptr},
        {"no icon downloaded", R"({"proID":"p1","img":"http://x/i.png"})", false, true,
         "images/mainLayer/promote_icon.png"},
        {"icon downloaded", R"({"proID":"p1","img":"http://x/i.png"})", true, true, "p1"},
        {"no img", R"({"proID":"p1"})", true, true, "images/mainLayer/promote_icon.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::GameHarness h;
        MainLayer* home = bootToHome(h, [&] {
            GlobalV.promoteMsg = nlohmann::json::parse(c.record);
            if (c.downloaded) {
                h.director().getTextureCache().addImageFromData("p1", test::pngData(96, 96));
            }
        });
        ASSERT_NE(home, nullptr);
        if (!c.button) {
            EXPECT_EQ(home->bottomMenu, nullptr);
            EXPECT_TRUE(home->getBottom()->getChildren().empty());
            continue;
        }
        ASSERT_NE(home->bottomMenu, nullptr);
        EXPECT_TRUE(h.logged("textureKey:p1"));
        ASSERT_EQ(home->bottomMenu->getChildren().size(), 1u);
        engine::Node* button = home->bottomMenu->getChildren()[0];
        EXPECT_FLOAT_EQ(button->getScale(), 0.5f);
        EXPECT_EQ(button->getAnchorPoint(), (engine::Vec2{1, 0}));
        engine::Node* picture = button->getChildren()[0];
        ASSERT_EQ(picture->getChildren().size(), 1u);
        auto* icon = dynamic_cast<engine::Sprite*>(picture->getChildren()[0].get());
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->getTexture(), h.director().getTextureCache().getTextureForKey(c.icon));
        engine::Size panel = picture->getContentSize();
        EXPECT_EQ(icon->getPosition(), (engine::Vec2{panel.width / 2, panel.height * 7 / 16}));
        ASSERT_EQ(icon->getChildren().size(), 1u);
        engine::Node* badge = icon->getChildren()[0];
        EXPECT_EQ(badge->getAnchorPoint(), (engine::Vec2{0, 1}));
        EXPECT_EQ(badge->getPosition(), (engine::Vec2{0, icon->getContentSize().height}));
        // It rises from below into the bottom-right corner in 1 s (it was built 0.1 s ago).
        EXPECT_LT(button->getPosition().y, 0);
        h.advance(1);
        EXPECT_EQ(button->getPosition(), (engine::Vec2{1024, 0}));
    }
}

TEST(MainLayer, TappingThePromotionStopsTheEffectsAndReportsE2AfterTheWobble) {
    test::GameHarness h;
    MainLayer* home = bootToHome(h, [] { GlobalV.promoteMsg = {{"proID", "p1"}}; });
    ASSERT_NE(home, nullptr);
    h.advance(1.5f);
    engine::Vec2 at = centreOf(home->bottomMenu->getChildren()[0]);
    h.backend().audio().clearCalls();
    h.tap(at.x, at.y);
    EXPECT_EQ(reports(h, "e2"), 0u);
    h.advance(1);
    auto e2 = h.native().callsNamed("reportActionLog");
    ASSERT_EQ(e2.size(), 2u);
    EXPECT_EQ(e2[1].arg, R"({"reportType":"event", "id":"e2"})");
    EXPECT_EQ(played(h, "stopAllEffects", ""), 1);
}

TEST(MainLayer, OnAndroidTheBackKeyAsksWhetherToLeave) {
    test::GameHarness h;
    h.settings().platform = "android";
    ASSERT_NE(bootToHome(h), nullptr);
    h.back();
    ASSERT_EQ(game::PopWinUiManager::Dialog_PermissionHigh.size(), 1u);
    EXPECT_NE(dynamic_cast<game::ExitDialog*>(game::PopWinUiManager::Dialog_PermissionHigh[0].get()),
              nullptr);
}
