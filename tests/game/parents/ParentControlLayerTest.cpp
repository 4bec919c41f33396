#include "game/parents/ParentControlLayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/nodes/Label.h"
#include "engine/nodes/MenuItem.h"
#include "game/ScreenNodes.h"
#include "game/screens/MainLayer.h"
#include "game/text/LanguageDict.h"
#include "game/ui/ExitDialog.h"
#include "game/ui/GameTools.h"
#include "game/ui/PopWinUiManager.h"
#include "game/ui/UILayerManager.h"
#include "platform/desktop/DesktopPlatform.h"
#include "support/GameHarness.h"

using game::ParentControlLayer;
using game::UILayerManager;

namespace {

const std::string kParentScreenDir = "images/layer/ParentControl/";
constexpr const char* kSocial = "https://social.example/tallowfox?ref=\"parents\"";

std::string systemInfo(const std::string& channel) {
    return R"({"channel":")" + channel + R"(","platform":"ios","gameid":"pupcare"})";
}

// Boots in `language` on `channel` and puts the parents' area in place of the home screen.
ParentControlLayer* openArea(test::GameHarness& h, const std::string& language, const std::string& channel,
                             const std::function<void()>& beforeArea = {},
                             const std::string& social = kSocial,
                             const std::function<void()>& beforeBoot = {}) {
    h.native().setAnswer("getLanguage", language);
    h.native().setAnswer("getSystemInfo", systemInfo(channel));
    h.settings().socialUrl = social;
    if (beforeBoot) beforeBoot();
    if (!h.boot()) return nullptr;
    h.advance(test::kPastTheLaunch);
    if (beforeArea) beforeArea();
    auto area = ParentControlLayer::create();
    auto& stack = UILayerManager::instance();
    stack.removeAllLayer(true);
    stack.pushLayer(area);
    h.frame();
    return area;
}

std::vector<engine::Label*> paragraphs(ParentControlLayer& area) {
    std::vector<engine::Label*> out;
    for (auto& child : area.getMid()->getChildren())
        if (auto* label = dynamic_cast<engine::Label*>(child.get())) out.push_back(label);
    return out;
}

engine::MenuItem* backButton(ParentControlLayer& area) {
    for (auto& child : area.getTop()->getChildren())
        for (auto& item : child->getChildren())
            if (auto* button = dynamic_cast<engine::MenuItem*>(item.get())) return button;
    return nullptr;
}

// The home screen came in place of every screen.
bool homeAlone() {
    const auto& layers = UILayerManager::instance().getLayerList();
    return layers.size() == 1 && dynamic_cast<game::MainLayer*>(layers[0].get());
}

int audioCalls(test::GameHarness& h, const std::string& what, const std::string& file = "") {
    int n = 0;
    for (const auto& call : h.backend().audio().calls()) n += call.what == what && call.path.ends_with(file);
    return n;
}

}  // namespace

TEST(ParentControlLayer, LaysOutTheAboutTextLogosAndSocialLinkByLanguageAndChannel) {
    const struct {
        const char* language;
        const char* channel;
        const char* store;
        size_t first;  // the paragraph at the top
        float gap;
        bool social;
    } cases[] = {
        {"1", "appstore", "App Store", 1, 4, false}, {"2", "appstore", "App Store", 1, 10, true},
        {"3", "appstore", "App Store", 0, 10, true}, {"1", "google", "Google Play", 0, 4, false},
        {"3", "google", "Google Play", 0, 10, true}, {"2", "desktop", "App Store / Google Play", 0, 10, true},
    };
    constexpr float kLogoRow = 70;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.channel);
        test::GameHarness h;
        h.settings().contactLines = {"E-mail: hello@pupcare.example"};
        // A placeholder in the third paragraph, which every case shows, to see the store filled in.
        std::string third;
        ParentControlLayer* area = openArea(h, c.language, c.channel, [&] {
            third = game::LanguageDict::ParentAbout[2];
            game::LanguageDict::ParentAbout[2] += " $channelStore";
        });
        ASSERT_NE(area, nullptr);
        EXPECT_EQ(area->getStoreLabel(), c.store);
        EXPECT_EQ(h.native().callsNamed("getSystemInfo").back().arg, "{}");

        const auto& about = game::LanguageDict::ParentAbout;
        ASSERT_EQ(about.size(), 5u);
        // The left column: the paragraphs from the first shown, the play summary, then the privacy line
        // (offline here).
        std::vector<engine::Label*> shown = paragraphs(*area);
        ASSERT_EQ(shown.size(), about.size() - c.first + 2);
        float top = 768 - 135 - c.gap;
        for (size_t i = 0; i < shown.size(); ++i) {
            SCOPED_TRACE(i);
            const size_t entry = c.first + i;
            engine::Label* text = shown[i];
            const auto& words = game::LanguageDict::ParentTexts;
            const std::string expected = entry == 2             ? third + " " + c.store
                                         : entry < about.size() ? about[entry]
                                         : entry == about.size()
                                             ? text->getString().substr(0, text->getString().find(' '))
                                             : words.privacy;
            EXPECT_EQ(text->getString().substr(0, expected.size()), expected);
            EXPECT_EQ(text->getSystemFontName(), "Arial-BoldMT");
            EXPECT_FLOAT_EQ(text->getSystemFontSize(), 20);
            const engine::Color4B colour = entry + 1 == about.size() ? engine::Color4B{1, 120, 241, 255}
                                           : entry == about.size()   ? engine::Color4B{160, 70, 20, 255}
                                                                     : engine::Color4B{3, 67, 89, 255};
            EXPECT_EQ(text->getTextColor(), colour);
            EXPECT_EQ(text->getAnchorPoint(), (engine::Vec2{0, 1}));
            EXPECT_EQ(text->getPosition(), (engine::Vec2{50, top}));
            top -= text->getContentSize().height + c.gap;
        }

        const std::string folder = game::GameTools::getInstance().getCurLanguageDict();
        engine::Sprite* title = test::pictureOf(area->getTop(), kParentScreenDir + folder + "about.png");
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->getPosition(), (engine::Vec2{512, 192 - 60}));
        EXPECT_EQ(backButton(*area)->getPosition(), (engine::Vec2{80, 192 - 60}));

        engine::Sprite* maker = test::pictureOf(area->getMid(), kParentScreenDir + folder + "logo.png");
        engine::Sprite* game =
            test::pictureOf(area->getMid(), "images/layer/MainLayer/" + folder + "spr_main_logo.png");
        ASSERT_TRUE(maker && game);
        EXPECT_EQ(maker->getAnchorPoint(), (engine::Vec2{1, 0.5f}));
        EXPECT_EQ(maker->getPosition(), (engine::Vec2{1024 - 20, kLogoRow}));
        const float gameRight = 1024 - 20 - maker->getContentSize().width - 10;
        EXPECT_FLOAT_EQ(game->getScale(), 0.15f);
        EXPECT_EQ(game->getAnchorPoint(), (engine::Vec2{1, 0.5f}));
        EXPECT_EQ(game->getPosition(), (engine::Vec2{gameRight, kLogoRow}));

        engine::MenuItem* social = area->getFaceBookButton();
        ASSERT_EQ(social != nullptr, c.social);
        if (!social) continue;
        // In the right column, above the logos.
        EXPECT_EQ(social->getAnchorPoint(), (engine::Vec2{1, 0.5f}));
        EXPECT_EQ(social->getPosition(), (engine::Vec2{1024 - 20, 175}));
    }
}

namespace {

// What a parent reads or touches: every text, button and picture of the area, a button standing for the
// pictures and texts it is made of.
void collectShown(engine::Node* node, std::vector<engine::Node*>& out) {
    for (auto& child : node->getChildren()) {
        if (!child->isVisible()) continue;
        const bool leaf = dynamic_cast<engine::MenuItem*>(child.get()) ||
                          dynamic_cast<engine::Label*>(child.get()) ||
                          dynamic_cast<engine::Sprite*>(child.get());
        if (leaf)
            out.push_back(child.get());
        else
            collectShown(child.get(), out);
    }
}

}  // namespace

TEST(ParentControlLayer, EveryTextAndButtonShowsWholeAndApartAtEveryProportion) {
    for (const engine::Size window : test::kWindows) {
        for (const char* language : {"1", "2", "3"}) {
            SCOPED_TRACE(testing::Message() << window.width << " x " << window.height << " in " << language);
            test::GameHarness h(window);
            h.settings().contactLines = {"E-mail: hello@pupcare.example", "Tel: +1 555 0100"};
            ParentControlLayer* area = openArea(h, language, "desktop");
            ASSERT_NE(area, nullptr);
            std::vector<engine::Node*> shown;
            for (engine::Node* anchor : {area->getTop(), area->getMid(), area->getBottom()})
                collectShown(anchor, shown);
            ASSERT_GT(shown.size(), 15u);
            for (size_t i = 0; i < shown.size(); ++i) {
                const engine::Rect a = test::onWindow(shown[i]);
                EXPECT_TRUE(test::insideWindow(a, window))
                    << i << " at " << a.minX() << ", " << a.minY() << " to " << a.maxX() << ", " << a.maxY();
                for (size_t j = i + 1; j < shown.size(); ++j)
                    EXPECT_FALSE(test::overlap(a, test::onWindow(shown[j]))) << i << " and " << j;
            }
        }
    }
}

// However many contact lines lengthen the left column, the social button stands in the right one.
TEST(ParentControlLayer, TheSocialButtonKeepsClearOfTheContactLines) {
    for (size_t lines : {0u, 1u, 3u, 8u}) {
        SCOPED_TRACE(lines);
        test::GameHarness h;
        for (size_t i = 0; i < lines; ++i)
            h.settings().contactLines.push_back("mail" + std::to_string(i) + "@example.org");
        ParentControlLayer* area = openArea(h, "3", "desktop");
        ASSERT_NE(area, nullptr);
        engine::MenuItem* social = area->getFaceBookButton();
        ASSERT_NE(social, nullptr);
        for (const engine::Label* text : paragraphs(*area))
            EXPECT_FALSE(text->getBoundingBox().intersectsRect(social->getBoundingBox()))
                << text->getString();
    }
}

TEST(ParentControlLayer, ShowsTheBannerWhileInTheScene) {
    test::GameHarness h;
    ParentControlLayer* area = openArea(h, "3", "appstore");
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(h.native().callsNamed("showBanner").back().arg, "true");
    h.native().clearCalls();
    UILayerManager::instance().removeAllLayer(true);
    EXPECT_EQ(h.native().callsNamed("hideBanner"),
              (std::vector<platform::ScriptedPlatform::Call>{{"hideBanner", "{}"}}));
}

TEST(ParentControlLayer, BackLeavesThroughTheInterstitialToANewHomeScreen) {
    const struct {
        const char* name;
        const char* adChoose;
        const char* report;  // what the native layer says afterwards; null: nothing awaited
    } cases[] = {
        {"not waiting", "adupward", nullptr},
        {"none ready", "", R"({"fun":"AdmobActivityNoReady"})"},
        {"shown and closed", "", R"({"fun":"AdmobActivityClosed"})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::GameHarness h;
        h.native().setAnswer("getUmengState", c.adChoose);
        engine::Ptr<ParentControlLayer> area(openArea(h, "3", "appstore"));
        ASSERT_NE(area, nullptr);
        h.native().clearCalls();
        h.backend().audio().clearCalls();
        test::tapCentre(h, backButton(*area));
        EXPECT_TRUE(h.logged("ParentControlLayer:backFunc"));
        EXPECT_EQ(audioCalls(h, "pauseMusic"), 1);
        EXPECT_EQ(audioCalls(h, "pauseAllEffects"), 1);
        EXPECT_EQ(audioCalls(h, "playEffect", "musics/effect_clickBtn.mp3"), 1);
        const auto& calls = h.native().calls();
        ASSERT_GE(calls.size(), 2u);
        EXPECT_EQ(calls[0], (platform::ScriptedPlatform::Call{"showInterstitialAds", "{}"}));
        EXPECT_EQ(calls[1], (platform::ScriptedPlatform::Call{"getUmengState", "adChoose"}));
        if (c.report) {
            h.advance(5);
            EXPECT_TRUE(area->isRunning());
            EXPECT_EQ(UILayerManager::instance().getRecentLayer(), area);
            h.nativeReport(c.report);
        }
        EXPECT_FALSE(area->isRunning());
        EXPECT_TRUE(homeAlone());
        h.advance(1);
        EXPECT_TRUE(homeAlone());
    }
}

// The life cycle's interstitial on the second return reports as the back button's does; with ads off
// the native layer adds a "not ready" of its own. Neither takes the parent out of the area.
TEST(ParentControlLayer, TripsToTheBackgroundLeaveTheAreaOpenWithAdsOffOrOn) {
    for (bool ads : {false, true}) {
        SCOPED_TRACE(ads ? "ads simulated" : "ads off");
        test::GameHarness h;
        h.settings().ads = ads;
        std::optional<platform::DesktopPlatform> native;
        ParentControlLayer* area = openArea(h, "3", "appstore", {}, kSocial, [&] {
            native.emplace(h.settings(), [](const std::string&) {});
            platform::PlatformUtil::setInstance(&*native);
        });
        ASSERT_NE(area, nullptr);
        for (int trip = 0; trip < 3; ++trip) {
            h.background();
            h.advance(0.5f);
            h.foreground();
            h.advance(3);  // past a simulated interstitial
            EXPECT_EQ(UILayerManager::instance().getRecentLayer(), area) << "trip " << trip;
        }
        // The back button still leaves.
        test::tapCentre(h, backButton(*area));
        h.advance(3);
        EXPECT_TRUE(homeAlone());
        platform::PlatformUtil::setInstance(&h.native());
    }
}

TEST(ParentControlLayer, TheSocialLinkOpensThePageAndTheReturnBringsNoInterstitial) {
    test::GameHarness h;
    ParentControlLayer* area = openArea(h, "2", "appstore");
    ASSERT_NE(area, nullptr);
    // A first return to the foreground arms the interstitials.
    h.background();
    h.foreground();
    h.advance(0.5f);
    h.native().clearCalls();

    test::tapCentre(h, area->getFaceBookButton());
    const auto urls = h.native().callsNamed("turnToUrl");
    ASSERT_EQ(urls.size(), 1u);
    // Encoded, not pasted: the quotes in the address stay inside the one field.
    EXPECT_EQ(nlohmann::json::parse(urls[0].arg), (nlohmann::json{{"url", kSocial}}));

    h.background();
    h.foreground();
    h.advance(0.5f);
    EXPECT_FALSE(h.native().wasCalled("showInterstitialAds"));
    h.background();
    h.foreground();
    h.advance(0.5f);
    EXPECT_TRUE(h.native().wasCalled("showInterstitialAds"));
}

TEST(ParentControlLayer, WithoutAConfiguredPageThereIsNoSocialLink) {
    test::GameHarness h;
    ParentControlLayer* area = openArea(h, "3", "appstore", {}, "");
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->getFaceBookButton(), nullptr);
}

TEST(ParentControlLayer, OnAndroidTheBackKeyAsksWhetherToLeaveTheGame) {
    test::GameHarness h;
    h.settings().platform = "android";
    engine::Ptr<ParentControlLayer> area(openArea(h, "3", "google"));
    ASSERT_NE(area, nullptr);
    h.back();
    ASSERT_EQ(game::PopWinUiManager::Dialog_PermissionHigh.size(), 1u);
    EXPECT_NE(dynamic_cast<game::ExitDialog*>(game::PopWinUiManager::Dialog_PermissionHigh[0].get()),
              nullptr);
    EXPECT_FALSE(h.native().wasCalled("showInterstitialAds"));
    EXPECT_EQ(UILayerManager::instance().getRecentLayer(), area);
}
