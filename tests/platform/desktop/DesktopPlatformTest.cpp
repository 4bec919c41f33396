#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/files/FileUtils.h"
#include "platform/PlatformUtil.h"
#include "platform/desktop/DesktopPlatform.h"
#include "support/EngineHarness.h"

using platform::DesktopPlatform;
using platform::Settings;

namespace {

// A desktop layer on a headless engine, with the browser and the game's callLua watched.
struct DesktopFixture : ::testing::Test {
    test::EngineHarness h;
    std::vector<std::string> opened;
    std::vector<std::string> reports;

    DesktopFixture() {
        platform::PlatformUtil::setReportHandler(
            [this](const std::string& json) { reports.push_back(json); });
    }
    ~DesktopFixture() override { platform::PlatformUtil::setReportHandler(nullptr); }

    // The simulated ads on unless a test says otherwise.
    DesktopPlatform make(Settings settings = {.ads = true}) {
        return DesktopPlatform(std::move(settings),
                               [this](const std::string& url) { opened.push_back(url); });
    }
};

}  // namespace

TEST(DesktopPlatformLanguage, MapsLocalesToTheThreeLanguageCodes) {
    const std::pair<const char*, const char*> cases[] = {
        {"zh_CN.UTF-8", "1"},
        {"zh-Hans", "1"},
        {"zh_SG", "1"},
        {"zh-Hans-HK", "1"},
        {"zh_TW.UTF-8", "2"},
        {"zh-Hant", "2"},
        {"zh_HK.UTF-8", "2"},
        {"zh-Hant-SG", "2"},
        {"en_US.UTF-8", "3"},
        {"fr_FR@euro", "3"},
        {"zh", "3"},
        {"C", "3"},
        {"", "3"},
    };
    for (auto [locale, code] : cases) EXPECT_EQ(DesktopPlatform::languageForLocale(locale), code) << locale;
}

TEST(DesktopPlatformTest, LanguageListBeatsTheLocaleUnlessTheLocaleIsC) {
    struct Case {
        const char *lcAll, *lang, *language, *expected;
    };
    const Case cases[] = {
        {nullptr, "en_GB.UTF-8", "zh_TW:en", "zh_TW"},
        {nullptr, "zh_CN.UTF-8", "fr:de:en_US", "en_US"},  // no words in French or German
        {nullptr, "zh_CN.UTF-8", "fr", "zh_CN.UTF-8"},
        {"zh_HK.UTF-8", "en_US.UTF-8", nullptr, "zh_HK.UTF-8"},
        {nullptr, "C", "zh_TW", "C"},  // gettext ignores LANGUAGE in the C locale
        {nullptr, nullptr, "zh_TW", ""},
    };
    for (const Case& c : cases) {
        auto env = [&](const char* name) -> const char* {
            std::string n = name;
            return n == "LC_ALL" ? c.lcAll : n == "LANG" ? c.lang : n == "LANGUAGE" ? c.language : nullptr;
        };
        EXPECT_EQ(DesktopPlatform::systemLocale(env), c.expected) << c.language;
    }
}

TEST_F(DesktopFixture, LanguageComesFromTheSettingOrElseTheLocale) {
    const char* saved = std::getenv("LC_ALL");
    std::string keep = saved ? saved : "";
    setenv("LC_ALL", "zh_TW.UTF-8", 1);
    EXPECT_EQ(make().callPlatformFunction("getLanguage", "{}"), "2");
    Settings s;
    s.language = "1";
    EXPECT_EQ(make(s).callPlatformFunction("getLanguage", ""), "1");
    saved ? setenv("LC_ALL", keep.c_str(), 1) : unsetenv("LC_ALL");
}

TEST_F(DesktopFixture, SystemInfoIsAnObjectOfTextsWithThePlatformOverride) {
    Settings s;
    s.platform = "android";
    auto info = nlohmann::json::parse(make(s).callPlatformFunction("getSystemInfo", "{}"));
    for (const char* key : {"channel", "version", "platform", "deviceid", "gameid", "phoneModel", "apkSign"})
        EXPECT_TRUE(info.contains(key) && info[key].is_string()) << key;
    EXPECT_EQ(info["platform"], "android");
    EXPECT_EQ(nlohmann::json::parse(make().callPlatformFunction("getSystemInfo", "{}"))["platform"],
              "desktop");
}

TEST_F(DesktopFixture, BannerFollowsShowHideAndStaysHiddenWhilePaused) {
    auto native = make();
    auto& ads = native.overlays();
    native.callPlatformFunction("showBanner", "Bottom");
    EXPECT_TRUE(ads.isBannerShowing());
    native.callPlatformFunction("pauseBannerAds", "");
    EXPECT_FALSE(ads.isBannerShowing());
    native.callPlatformFunction("showBanner", "true");
    EXPECT_FALSE(ads.isBannerShowing());
    native.callPlatformFunction("resumeBannerAds", "");
    EXPECT_TRUE(ads.isBannerShowing());
    native.callPlatformFunction("hideBanner", "{}");
    EXPECT_FALSE(ads.isBannerShowing());

    Settings noAds;
    noAds.ads = false;
    auto off = make(noAds);
    off.callPlatformFunction("showBanner", "Bottom");
    EXPECT_FALSE(off.overlays().isBannerShowing());
}

TEST_F(DesktopFixture, InterstitialSwallowsTouchesAndReportsItsCloseAfterTwoSeconds) {
    auto native = make();
    bool gameTouched = false;
    auto listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](const engine::Touch&) { return gameTouched = true; };
    auto game = engine::Node::create();
    game->addEventListener(listener);
    h.scene()->addChild(game);

    EXPECT_EQ(native.callPlatformFunction("showInterstitialAds", "{}"), "");
    EXPECT_TRUE(native.overlays().isInterstitialShowing());
    h.tap(500, 400);
    EXPECT_FALSE(gameTouched);
    h.advance(1.9f);
    EXPECT_TRUE(reports.empty());
    h.advance(0.2f);
    EXPECT_FALSE(native.overlays().isInterstitialShowing());
    EXPECT_EQ(reports, std::vector<std::string>{R"({"fun":"AdmobActivityClosed"})"});
    h.tap(500, 400);
    EXPECT_TRUE(gameTouched);
}

TEST_F(DesktopFixture, InterstitialNotReadyWhenAdsAreOffOrOneIsShowing) {
    Settings noAds;
    noAds.ads = false;
    auto off = make(noAds);
    off.callPlatformFunction("showInterstitialAds", "{}");
    EXPECT_TRUE(reports.empty());  // reported later, never from inside the call
    h.frame();
    EXPECT_EQ(reports, std::vector<std::string>{R"({"fun":"AdmobActivityNoReady"})"});
    EXPECT_FALSE(off.overlays().isInterstitialShowing());

    reports.clear();
    auto on = make();
    on.callPlatformFunction("showInterstitialAds", "{}");
    on.callPlatformFunction("showInterstitialAds", "{}");
    h.advance(2.1f);
    EXPECT_EQ(reports, (std::vector<std::string>{R"({"fun":"AdmobActivityNoReady"})",
                                                 R"({"fun":"AdmobActivityClosed"})"}));
}

TEST_F(DesktopFixture, TurnToUrlOpensOnlyWebAddresses) {
    auto native = make();
    const std::pair<const char*, bool> cases[] = {
        {R"({"url":"https://example.org/app"})", true},
        {R"({"url":"http://example.org/a b"})", false},  // not a valid address
        {R"({"url":"HTTP://example.org/"})", true},
        {R"({"url":"file:///etc/passwd"})", false},
        {R"x({"url":"javascript:alert(1)"})x", false},
        {R"({"url":"--help"})", false},
        {R"({"url":"market://details?id=x"})", false},
        {R"({"url":42})", false},
        {R"({"link":"https://example.org"})", false},
        {"https://example.org", false},  // not JSON
    };
    for (auto [arg, opens] : cases) {
        opened.clear();
        native.callPlatformFunction("turnToUrl", arg);
        EXPECT_EQ(opened.size(), opens ? 1u : 0u) << arg;
    }
    EXPECT_TRUE(h.logged("DesktopPlatform:turnToUrl refused: "));
}

TEST_F(DesktopFixture, UsageEventsAreAppendedToTheLocalEventsFile) {
    auto dir = std::filesystem::temp_directory_path() / ("pupcare-events-" + std::to_string(getpid()));
    h.director().getFileUtils().setWritablePath(dir.string());
    auto native = make();
    native.callPlatformFunction("reportActionLog", R"({"reportType":"event", "id":"e1"})");
    native.callPlatformFunction("reportActionLog", "{\"reportType\":\"event\",\n\"id\":\"e5\"}");
    std::ifstream in(dir / DesktopPlatform::kEventsFile);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find(R"( {"reportType":"event", "id":"e1"})"), std::string::npos);
    EXPECT_NE(lines[1].find(R"("id":"e5")"), std::string::npos);
    std::filesystem::remove_all(dir);
}

TEST_F(DesktopFixture, TheEventsFileDropsItsOlderHalfAtItsSizeLimit) {
    auto dir = std::filesystem::temp_directory_path() / ("pupcare-rotate-" + std::to_string(getpid()));
    h.director().getFileUtils().setWritablePath(dir.string());
    auto native = make();
    const std::string pad(200, 'x');
    const auto path = dir / DesktopPlatform::kEventsFile;
    // About 230 bytes a line: several times the limit.
    const int added = 1500;
    for (int i = 0; i < added; ++i)
        native.callPlatformFunction("reportActionLog", R"({"id":"e)" + std::to_string(i) + "\"," + pad);
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    // Never past the limit by more than a line; the newest line kept, whole lines only.
    EXPECT_LE(std::filesystem::file_size(path), DesktopPlatform::kEventsLimit + 300);
    EXPECT_GE(std::filesystem::file_size(path), DesktopPlatform::kEventsLimit / 2 - 300);
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().find("e" + std::to_string(added - 1) + "\""), std::string::npos);
    EXPECT_EQ(lines.front().find("Z {"), 19u);  // a whole line, from its time stamp
    EXPECT_EQ(lines.front().find("e0\""), std::string::npos);
    std::filesystem::remove_all(dir);
}

TEST_F(DesktopFixture, PromotionWebViewStandsInTheRequestedRectangle) {
    auto native = make();
    native.callPlatformFunction(
        "getPromoteHTML",
        R"({"url":"http://127.0.0.1/promotin?appId=x", "x":0, "y":100, "width":1024, "height":600})");
    auto* view = h.scene()->getChildByName("NativeWebView");
    ASSERT_NE(view, nullptr);
    // y counted from the top of the 768-point window.
    EXPECT_EQ(view->getBoundingBox(), engine::Rect(0, 68, 1024, 600));
    native.callPlatformFunction("closePromote", "{}");
    EXPECT_EQ(h.scene()->getChildByName("NativeWebView"), nullptr);

    // A size beyond a float's range is a bad request: nothing is shown.
    const std::string vast = R"({"url":"http://127.0.0.1/p", "x":0, "y":0, "width":1e300, "height":600})";
    native.callPlatformFunction("getPromoteHTML", vast);
    EXPECT_TRUE(h.logged("DesktopPlatform:getPromoteHTML bad request: " + vast));
    EXPECT_EQ(h.scene()->getChildByName("NativeWebView"), nullptr);
}

TEST_F(DesktopFixture, ExitEndsTheMainLoopAndUnknownCallsAnswerEmpty) {
    auto native = make();
    EXPECT_EQ(native.callPlatformFunction("noSuchCall", "{}"), "");
    EXPECT_TRUE(h.logged("DesktopPlatform: unknown call noSuchCall"));
    EXPECT_FALSE(h.director().isEnded());
    native.callPlatformFunction("exitGame", "{}");
    EXPECT_TRUE(h.director().isEnded());
}
