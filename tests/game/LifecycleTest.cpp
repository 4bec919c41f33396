#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/Lifecycle.h"
#include "game/native/GlobalV.h"
#include "game/native/NativeBridge.h"
#include "game/text/TextValues.h"
#include "game/ui/GBEventManager.h"
#include "game/ui/SoundManager.h"
#include "game/ui/UILayerManager.h"
#include "platform/PlatformUtil.h"
#include "platform/desktop/DesktopPlatform.h"
#include "support/GameHarness.h"

using game::GBEventManager;
using game::GBEventMsg;

namespace {

// A booted game whose audio calls, bridge calls and global ad events are watched from a clean start.
// Its screens are taken away, so that only the life cycle makes sound.
struct Lifecycle : ::testing::Test {
    test::GameHarness h;
    engine::Ptr<engine::Node> receiver = engine::Node::create();
    std::vector<std::string> events;

    Lifecycle() {
        EXPECT_TRUE(h.boot());
        game::UILayerManager::instance().removeAllLayer(true);
        auto& bus = GBEventManager::instance();
        bus.bindGBEvent(receiver, GBEventMsg::AdmobActivityClosed,
                        [this](engine::Node*) { events.push_back("AdmobActivityClosed"); });
        bus.bindGBEvent(receiver, GBEventMsg::AdmobActivityNoReady,
                        [this](engine::Node*) { events.push_back("AdmobActivityNoReady"); });
        clear();
    }

    void clear() {
        h.backend().audio().clearCalls();
        h.native().clearCalls();
        events.clear();
    }
    std::vector<std::string> audio() {
        std::vector<std::string> out;
        for (const auto& c : h.backend().audio().calls()) out.push_back(c.what);
        return out;
    }
    std::vector<std::string> bridge() {
        std::vector<std::string> out;
        for (const auto& c : h.native().calls()) out.push_back(c.name + "(" + c.arg + ")");
        return out;
    }
};

using Strings = std::vector<std::string>;

}  // namespace

TEST_F(Lifecycle, TheFirstReturnResumesSoundOnlyAndLaterOnesShowAnInterstitial) {
    h.background();
    EXPECT_EQ(audio(), (Strings{"pauseMusic", "pauseAllEffects"}));
    EXPECT_EQ(bridge(), Strings{"pauseBannerAds()"});

    clear();
    h.foreground();
    EXPECT_TRUE(h.logged("applicationWillEnterForeground"));
    EXPECT_EQ(bridge(), Strings{"resumeBannerAds()"});
    EXPECT_EQ(audio(), (Strings{"resumeMusic", "resumeAllEffects"}));
    EXPECT_TRUE(game::isShowAds);
    h.advance(1);
    EXPECT_FALSE(h.native().wasCalled("showInterstitialAds"));
    EXPECT_TRUE(events.empty());

    h.background();
    clear();
    h.foreground();
    EXPECT_EQ(bridge(), Strings{"resumeBannerAds()"});
    EXPECT_TRUE(audio().empty());  // sound waits for the interstitial's report
    h.advance(0.05f);
    EXPECT_FALSE(h.native().wasCalled("showInterstitialAds"));
    h.advance(0.1f);
    EXPECT_EQ(bridge(), (Strings{"resumeBannerAds()", "showInterstitialAds({})"}));
    EXPECT_EQ(events, Strings{"AdmobActivityClosed"});
    EXPECT_EQ(audio(), (Strings{"resumeMusic", "resumeAllEffects"}));
    EXPECT_TRUE(h.logged(R"(callLua={"fun":"AdmobActivityClosed"})"));
}

TEST_F(Lifecycle, AReturnWhileThePromotionPageIsOpenLeavesSoundPaused) {
    h.background();
    h.foreground();
    h.background();
    game::GlobalV.isInPromote = true;
    clear();
    h.foreground();
    h.advance(1);
    EXPECT_EQ(bridge(), Strings{"resumeBannerAds()"});
    EXPECT_TRUE(audio().empty());
    EXPECT_TRUE(events.empty());
}

TEST_F(Lifecycle, FollowingTheSocialLinkSkipsTheNextInterstitialOnly) {
    h.background();
    h.foreground();
    game::isShowAds = false;  // as the parents' area does before it leaves the app
    h.background();
    h.foreground();
    h.advance(1);
    EXPECT_FALSE(h.native().wasCalled("showInterstitialAds"));
    h.background();
    h.foreground();
    h.advance(0.2f);
    EXPECT_TRUE(h.native().wasCalled("showInterstitialAds"));
}

TEST_F(Lifecycle, NativeReportsBecomeEventsAndSoundChanges) {
    struct Case {
        const char* report;
        Strings events;
        Strings audio;
        Strings logs;  // in order
    };
    const Case cases[] = {
        {R"({"fun":"AdmobActivityClosed"})",
         {"AdmobActivityClosed"},
         {"resumeMusic", "resumeAllEffects"},
         {"android callLua", R"(callLua={"fun":"AdmobActivityClosed"})",
          "functionName == AdmobActivityClosed"}},
        {R"({"fun":"AdmobActivityNoReady","extra":1})",
         {"AdmobActivityNoReady"},
         {"resumeMusic", "resumeAllEffects"},
         {"android callLua", "functionName == AdmobActivityNoReady"}},
        {R"({"fun":"openVideo"})", {}, {"stopAllEffects", "pauseMusic"}, {}},
        {R"({"fun":"closeVideo"})", {}, {"resumeMusic"}, {}},
        {R"({"fun":"somethingElse"})", {}, {}, {}},
        {R"({"fun":3})", {}, {}, {}},
        {R"(["fun","openVideo"])", {}, {}, {}},
        {"{broken", {}, {}, {}},
        {"", {}, {}, {"android callLua", "callLua=", "callLua error : param = nil"}},
    };
    for (const Case& c : cases) {
        clear();
        size_t logStart = h.logLines().size();
        h.nativeReport(c.report);
        EXPECT_EQ(events, c.events) << c.report;
        EXPECT_EQ(audio(), c.audio) << c.report;
        Strings logs(h.logLines().begin() + long(logStart), h.logLines().end());
        size_t at = 0;
        for (const std::string& want : c.logs) {
            while (at < logs.size() && logs[at] != want) ++at;
            EXPECT_LT(at, logs.size()) << c.report << ": " << want;
        }
    }
}

TEST_F(Lifecycle, NoReadyIsSentBeforeItIsLoggedAndClosedAfter) {
    GBEventManager::instance().bindGBEvent(receiver, GBEventMsg::AdmobActivityNoReady, [this](engine::Node*) {
        events.push_back(h.logged("functionName == AdmobActivityNoReady") ? "after log" : "before log");
    });
    GBEventManager::instance().bindGBEvent(receiver, GBEventMsg::AdmobActivityClosed, [this](engine::Node*) {
        events.push_back(h.logged("functionName == AdmobActivityClosed") ? "after log" : "before log");
    });
    h.nativeReport(R"({"fun":"AdmobActivityNoReady"})");
    h.nativeReport(R"({"fun":"AdmobActivityClosed"})");
    EXPECT_EQ(events, (Strings{"AdmobActivityNoReady", "before log", "AdmobActivityClosed", "after log"}));
}

TEST_F(Lifecycle, CloseVideoResumesTheMusicButNotTheEffectsOpenVideoStopped) {
    h.backend().audio().playMusic("musics/music_mainBGM.mp3", true);
    h.nativeReport(R"({"fun":"openVideo"})");
    EXPECT_FALSE(h.backend().audio().isMusicPlaying());
    clear();
    h.nativeReport(R"({"fun":"closeVideo"})");
    EXPECT_TRUE(h.backend().audio().isMusicPlaying());
    EXPECT_EQ(audio(), Strings{"resumeMusic"});
}

TEST_F(Lifecycle, StartUpBridgeCallsAndTheExitRequestGoThroughTheRoute) {
    EXPECT_EQ(game::NativeBridge::callPlatformFunction("getLanguage", ""), "3");
    game::NativeBridge::callPlatformFunction("exitGame", "{}");
    EXPECT_EQ(bridge(), (Strings{"getLanguage()", "exitGame({})"}));
}

TEST(Expand, FillsDollarNamesFromTheTable) {
    const std::map<std::string, std::string> values = {
        {"down", "https://example.org/page"}, {"channelStore", "App Store"}, {"a1", "x"}, {"empty", ""}};
    const std::pair<const char*, const char*> cases[] = {
        {R"({"url":"$down"})", R"({"url":"https://example.org/page"})"},
        {"Get it on $channelStore.", "Get it on App Store."},
        {"$a1$a1-$empty|", "xx-|"},
        {"$missing stays", "$missing stays"},
        {"$down2", "$down2"},  // the longest name counts
        {"$ alone, $$down, end$", "$ alone, $https://example.org/page, end$"},
        {"", ""},
    };
    for (auto [text, want] : cases) EXPECT_EQ(game::expand(text, values), want) << text;
}

TEST(WholeNumber, ReadsOnlyAWholeDecimalThatFits) {
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"0", 0},
        {"42", 42},
        {"-7", -7},
        {"", std::nullopt},
        {"+3", std::nullopt},
        {" 3", std::nullopt},
        {"3 ", std::nullopt},
        {"1.5", std::nullopt},
        {"12a", std::nullopt},
        {"99999999999", std::nullopt},
    };
    for (auto [text, want] : cases) EXPECT_EQ(game::wholeNumber(text), want) << text;
}

TEST_F(Lifecycle, ResumingHonoursTheSoundSwitches) {
    game::SoundManager::instance().isMusicOpen = false;
    h.background();
    clear();
    h.foreground();
    EXPECT_EQ(audio(), Strings{"resumeAllEffects"});
    game::SoundManager::instance().isEffectOpen = false;
    clear();
    h.nativeReport(R"({"fun":"AdmobActivityClosed"})");
    EXPECT_TRUE(audio().empty());
}

TEST(DesktopLifecycle, EveryFlowWaitingForAnAdReportCompletesOnTheDesktop) {
    test::GameHarness h;
    platform::DesktopPlatform withoutAds{platform::Settings{}};
    platform::DesktopPlatform withAds{platform::Settings{.ads = true}};
    platform::PlatformUtil::setInstance(&withAds);
    ASSERT_TRUE(h.boot());
    Strings events;
    auto receiver = engine::Node::create();
    GBEventManager::instance().bindGBEvent(receiver, GBEventMsg::AdmobActivityClosed,
                                           [&](engine::Node*) { events.push_back("closed"); });
    GBEventManager::instance().bindGBEvent(receiver, GBEventMsg::AdmobActivityNoReady,
                                           [&](engine::Node*) { events.push_back("not ready"); });

    h.background();
    h.foreground();
    h.background();
    h.foreground();
    h.advance(0.2f);
    EXPECT_TRUE(withAds.overlays().isInterstitialShowing());
    EXPECT_EQ(events, Strings{"closed"});  // the game's own, at once
    h.advance(2);
    EXPECT_FALSE(withAds.overlays().isInterstitialShowing());
    EXPECT_EQ(events, (Strings{"closed", "closed"}));  // and the overlay's, when it has gone

    // As the parents' area asks for one: the report arrives whether ads are on or off.
    events.clear();
    platform::PlatformUtil::setInstance(&withoutAds);
    platform::PlatformUtil::getInstance().callPlatformFunction("showInterstitialAds", "{}");
    h.frame();
    EXPECT_EQ(events, Strings{"not ready"});
    platform::PlatformUtil::setInstance(nullptr);
}
