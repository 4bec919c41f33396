#include "game/screens/PromoteLayerPop.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>

#include "engine/nodes/MenuItem.h"
#include "game/ParentGate.h"
#include "game/ScreenNodes.h"
#include "game/native/GlobalV.h"
#include "game/screens/MainLayer.h"
#include "game/store/ParentEntity.h"
#include "game/ui/UILayerManager.h"
#include "support/GameHarness.h"

using game::GlobalV;
using game::MainLayer;
using game::PromoteLayerPop;
using game::UILayerManager;

namespace {

using test::kPastTheLaunch;
constexpr const char* kPage = "http://promo.example/promotin?";

std::string systemInfo(const std::string& platform, const std::string& channel) {
    return R"({"channel":")" + channel + R"(","platform":")" + platform + R"(","gameid":"pup care"})";
}

// Boots to a home screen that offers a promotion.
MainLayer* bootToPromotingHome(test::GameHarness& h) {
    if (!h.boot()) return nullptr;
    GlobalV.promoteMsg = {{"proID", "p1"}};
    GlobalV.connectUtil.HOST_URL_GET_PROMOTE_PAGE = kPage;
    h.advance(kPastTheLaunch);
    return dynamic_cast<MainLayer*>(UILayerManager::instance().getRecentLayer());
}

PromoteLayerPop* topPage() {
    return dynamic_cast<PromoteLayerPop*>(UILayerManager::instance().getRecentLayer());
}

}  // namespace

TEST(PromoteLayerPop, ThePromotionButtonOpensThePageWithTheWebViewBelowTheBanner) {
    const struct {
        engine::Size window;
        const char* request;
    } cases[] = {
        {{1024, 768}, R"(, "x":0, "y":100, "width":1024, "height":668})"},
        {{1280, 720}, R"(, "x":0, "y":125, "width":1280, "height":595})"},
        // Wider than 16:9: the 16:9 banner, centred.
        {{1680, 720}, R"(, "x":200, "y":125, "width":1280, "height":595})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window.width);
        test::GameHarness h(c.window);
        h.native().setAnswer("getSystemInfo", systemInfo("ios", "appstore"));
        h.native().setAnswer("getLanguage", "3");
        h.native().setAnswer("getDeviceType", "pad");
        MainLayer* home = bootToPromotingHome(h);
        ASSERT_NE(home, nullptr);
        h.advance(1.5f);
        test::tapCentre(h, home->bottomMenu->getChildren()[0]);
        h.advance(1);
        PromoteLayerPop* page = topPage();
        ASSERT_NE(page, nullptr);
        EXPECT_TRUE(page->isDialogLayer);
        EXPECT_TRUE(GlobalV.isInPromote);

        const std::string url =
            std::string(kPage) + "appId=pup%20care&channel=appstore&lang=3&deviceType=pad";
        EXPECT_TRUE(h.logged(url));
        auto requests = h.native().callsNamed("getPromoteHTML");
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].arg, R"({"url":")" + url + "\"" + c.request);

        // The banner hangs from the window's top edge, the close button inside its right end.
        engine::Sprite* banner = page->getBanner();
        engine::Size b = banner->getContentSize();
        const float scale = std::min(c.window.width, c.window.height * 16 / 9) / 1024;
        const float right = c.window.width / 2 + 512 * scale;
        EXPECT_NEAR(banner->convertToWorldSpace({0, b.height}).y, c.window.height, 0.01);
        EXPECT_NEAR(banner->convertToWorldSpace({b.width, 0}).x, right, 0.01);
        engine::MenuItem* close = page->getCloseButton();
        engine::Size s = close->getContentSize();
        EXPECT_NEAR(close->convertToWorldSpace({s.width, 0}).x, right - scale * s.width / 2, 0.01);
        EXPECT_NEAR(close->convertToWorldSpace({0, s.height / 2}).y, c.window.height - scale * b.height / 2,
                    0.01);
    }
}

TEST(PromoteLayerPop, CloseRemovesTheWebViewAndPopsBackToARefreshedHome) {
    test::GameHarness h;
    MainLayer* home = bootToPromotingHome(h);
    ASSERT_NE(home, nullptr);
    home->clickBtnPromote();
    PromoteLayerPop* page = topPage();
    ASSERT_NE(page, nullptr);
    h.native().clearCalls();

    test::tapCentre(h, page->getCloseButton());
    auto& stack = UILayerManager::instance();
    EXPECT_EQ(stack.getRecentLayer(), home);
    EXPECT_EQ(stack.getLayerList().size(), 1u);
    EXPECT_FALSE(GlobalV.isInPromote);
    ASSERT_FALSE(h.native().calls().empty());
    EXPECT_EQ(h.native().calls()[0], (platform::ScriptedPlatform::Call{"closePromote", "{}"}));
    EXPECT_EQ(h.native().callsNamed("hideBanner").size(), 1u);  // the refresh
    h.advance(1);                                               // nothing left running of the page
}

TEST(PromoteLayerPop, OnlyAndroidOnGoogleWithoutFacebookPromotesAsTheRestrictedChannel) {
    const struct {
        const char* platform;
        const char* channel;
        const char* facebook;  // the home screen's answer of "getFacebookStatus"
        const char* query;
    } cases[] = {
        {"android", "google", "false", "channel=47215&lang=1&deviceType=phone"},
        {"android", "google", "true", "channel=google&lang=1&deviceType=phone"},
        {"android", "huawei", "false", "channel=huawei&lang=1&deviceType=phone"},
        {"ios", "google", "false", "channel=google&lang=1&deviceType=tablet"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.platform) + " " + c.channel + " " + c.facebook);
        test::GameHarness h;
        h.settings().platform = c.platform;
        h.native().setAnswer("getSystemInfo", systemInfo(c.platform, c.channel));
        h.native().setAnswer("getFacebookStatus", c.facebook);
        h.native().setAnswer("getLanguage", "1");
        h.native().setAnswer("getDeviceType", "tablet");
        MainLayer* home = bootToPromotingHome(h);
        ASSERT_NE(home, nullptr);
        home->clickBtnPromote();
        auto requests = h.native().callsNamed("getPromoteHTML");
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_NE(requests[0].arg.find(std::string("appId=pup%20care&") + c.query + "\""), std::string::npos)
            << requests[0].arg;
        EXPECT_EQ(h.native().wasCalled("getDeviceType"), std::string(c.platform) != "android");
    }
}

TEST(PromoteLayerPop, ThePageSpeaksTheLanguageTheGameShows) {
    const struct {
        const char* system;
        const char* chosen;  // in the parents' area; "" none
        const char* lang;
    } cases[] = {{"1", "3", "&lang=3&"}, {"3", "2", "&lang=2&"}, {"2", "", "&lang=2&"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.system) + " chosen " + c.chosen);
        test::GameHarness h;
        h.native().setAnswer("getLanguage", c.system);
        MainLayer* home = bootToPromotingHome(h);
        ASSERT_NE(home, nullptr);
        if (*c.chosen) game::ParentEntity::instance().setLanguage(c.chosen);
        home->clickBtnPromote();
        auto requests = h.native().callsNamed("getPromoteHTML");
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_NE(requests[0].arg.find(c.lang), std::string::npos) << requests[0].arg;
    }
}

// A link out of the page's frame is no link out yet: the page closes and the parents' gate asks; only
// past it does the link open. Without a page open (one link already taken, say) it is refused.
TEST(PromoteLayerPop, ALinkOutOfThePageOpensOnlyBehindTheParentalGate) {
    test::GameHarness h;
    MainLayer* home = bootToPromotingHome(h);
    ASSERT_NE(home, nullptr);
    home->clickBtnPromote();
    ASSERT_NE(topPage(), nullptr);
    h.native().clearCalls();
    const std::string link = R"({"fun":"promoteLinkOut","url":"https://example.org/games"})";
    h.nativeReport(link);
    EXPECT_FALSE(h.native().wasCalled("turnToUrl"));
    EXPECT_TRUE(h.native().wasCalled("closePromote"));
    EXPECT_FALSE(GlobalV.isInPromote);
    game::ParentalGate* gate = game::ParentalGate::showing();
    ASSERT_NE(gate, nullptr);
    h.nativeReport(R"({"fun":"promoteLinkOut","url":"https://example.org/more"})");
    EXPECT_TRUE(h.logged("PromoteLayerPop:linkOut refused, no page open: https://example.org/more"));
    h.advance(0.5f);
    test::answer(h, *gate);
    h.advance(0.5f);
    auto opened = h.native().callsNamed("turnToUrl");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].arg, R"({"url":"https://example.org/games"})");
}
