#include <gtest/gtest.h>

#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/WallClock.h"
#include "engine/base/Random.h"
#include "engine/files/FileUtils.h"
#include "game/StartUp.h"

#include "game/native/GlobalV.h"
#include "game/text/LanguageDict.h"
#include "game/ui/GameTools.h"
#include "game/ui/UILayerManager.h"
#include "platform/GameTool.h"
#include "platform/PlatformUtil.h"
#include "support/GameHarness.h"
#include "support/PromoStub.h"

using game::GlobalV;
using game::StartUp;

namespace {
std::tm at(int month, int day, int hour, int minute, int second) {
    std::tm t{};
    t.tm_year = 126;
    t.tm_mon = month;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    return t;
}

std::vector<int> draws(std::uint32_t seed) {
    engine::Random::seed(seed);
    std::vector<int> out;
    for (int i = 0; i < 8; ++i) out.push_back(engine::Random::between(0, 1000));
    return out;
}
}  // namespace

TEST(StartUp, BootReadsDeviceAndLanguageThroughTheBridgeAndStartsAScene) {
    test::GameHarness h;
    h.settings().promoUrl = "http://127.0.0.1:8765/";
    engine::Scene* before = h.scene();
    ASSERT_TRUE(h.boot());

    const auto& calls = h.native().calls();
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[0], (platform::ScriptedPlatform::Call{"getSystemInfo", "{}"}));
    EXPECT_EQ(calls[1], (platform::ScriptedPlatform::Call{"getLanguage", "{}"}));
    EXPECT_TRUE(h.logged(std::string("systemInfo=>") + test::GameHarness::kSystemInfo));

    EXPECT_EQ(GlobalV.language, "3");
    EXPECT_EQ(GlobalV.channel, "appstore");
    EXPECT_EQ(GlobalV.platform, "ios");
    EXPECT_EQ(GlobalV.gameid, "pupcare");
    EXPECT_EQ(GlobalV.deviceid, "test-device");
    EXPECT_EQ(GlobalV.phoneModel, "harness");
    EXPECT_EQ(GlobalV.connectUtil.HOST_URL_GET_PROMOTIN, "http://127.0.0.1:8765/api/promotin?");
    EXPECT_EQ(GlobalV.connectUtil.HOST_URL_RATE, "http://127.0.0.1:8765/api/getMarketUrl?");
    EXPECT_EQ(GlobalV.connectUtil.HOST_URL_GET_PROMOTE_PAGE, "http://127.0.0.1:8765/promotin?");

    ASSERT_NE(h.scene(), nullptr);
    EXPECT_NE(h.scene(), before);
    EXPECT_TRUE(h.scene()->isRunning());
    EXPECT_EQ(game::UILayerManager::instance().getRootNode(), h.scene());
    EXPECT_FALSE(game::GameTools::getInstance().isAndroid());
    auto& files = h.director().getFileUtils();
    EXPECT_EQ(files.getWritablePath(), h.writablePath());
    // The resource folder the settings name is the only place a resource comes from.
    EXPECT_EQ(files.getSearchPaths(), (std::vector<std::string>{std::string(PUPCARE_RES_DIR) + "/"}));
}

// A run from a folder holding a res/ of its own still takes every file from the resource folder.
TEST(StartUp, TheWorkingDirectoryShadowsNoResource) {
    auto cwd = std::filesystem::current_path();
    auto dir = std::filesystem::temp_directory_path() / ("pupcare-cwd-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "res");
    std::filesystem::create_directories(dir / "src");
    std::ofstream(dir / "res" / "onlyHere.png") << "x";
    std::ofstream(dir / "onlyHere.png") << "x";
    std::filesystem::current_path(dir);
    {
        test::GameHarness h;
        ASSERT_TRUE(h.boot());
        auto& files = h.director().getFileUtils();
        EXPECT_EQ(files.fullPathForFilename("onlyHere.png"), "");
        EXPECT_EQ(files.fullPathForFilename("res/onlyHere.png"), "");
        EXPECT_EQ(files.fullPathForFilename("images/commonRes/closeBtn.png").rfind(PUPCARE_RES_DIR, 0), 0u);
    }
    std::filesystem::current_path(cwd);
    std::filesystem::remove_all(dir);
}

TEST(StartUp, TheAndroidPlatformSettingReachesGameToolsBeforeTheScreens) {
    test::GameHarness h({2048, 768});
    h.settings().platform = "android";
    ASSERT_TRUE(h.boot());
    EXPECT_TRUE(game::GameTools::getInstance().isAndroid());
    EXPECT_FLOAT_EQ(game::GameTools::getInstance().scaleX, 2);
}

TEST(StartUp, RepliesOutsideTheBridgeContractFallBackToEnglishAndDefaults) {
    struct Case {
        const char* systemInfo;
        const char* language;
        const char* expectLanguage;
        const char* expectChannel;
        const char* expectLog;
    };
    const Case cases[] = {
        {test::GameHarness::kSystemInfo, "2", "2", "appstore", nullptr},
        {test::GameHarness::kSystemInfo, "1", "1", "appstore", nullptr},
        {test::GameHarness::kSystemInfo, "7", "3", "appstore", "getLanguage gave \"7\": using English"},
        {test::GameHarness::kSystemInfo, "", "3", "appstore", "getLanguage gave \"\": using English"},
        {test::GameHarness::kSystemInfo, "zh", "3", "appstore", "getLanguage gave \"zh\": using English"},
        {"not json", "1", "1", "", "systemInfo is not a JSON object: using defaults"},
        {"[1,2]", "1", "1", "", "systemInfo is not a JSON object: using defaults"},
        {"", "1", "1", "", "systemInfo is not a JSON object: using defaults"},
        {R"({"channel":7,"platform":"android"})", "3", "3", "", nullptr},  // a number is no text
    };
    for (const Case& c : cases) {
        test::GameHarness h;
        h.native().setAnswer("getSystemInfo", c.systemInfo);
        h.native().setAnswer("getLanguage", c.language);
        ASSERT_TRUE(h.boot());
        EXPECT_EQ(GlobalV.language, c.expectLanguage) << c.systemInfo << " / " << c.language;
        EXPECT_EQ(GlobalV.channel, c.expectChannel) << c.systemInfo;
        if (c.expectLog) {
            EXPECT_TRUE(h.logged(c.expectLog)) << c.expectLog;
        }
    }
}

TEST(StartUp, LoadingStartsFreshRecordsAndIsOfflineWithoutAPromotionHost) {
    test::GameHarness h;
    GlobalV.connectUtil.HOST_URL_RATE = "left over from an earlier run";
    GlobalV.rateURL = "left over";
    game::isShowAds = true;
    ASSERT_TRUE(h.boot());
    EXPECT_EQ(GlobalV.rateURL, "");
    EXPECT_FALSE(game::isShowAds);
    EXPECT_EQ(GlobalV.connectUtil.HOST_URL_GET_PROMOTIN, "");
    EXPECT_EQ(GlobalV.connectUtil.HOST_URL_RATE, "");
    EXPECT_EQ(GlobalV.connectUtil.HOST_URL_GET_PROMOTE_PAGE, "");
}

TEST(StartUp, AnErrorInTheGuardedBlockIsLoggedWithItsTraceAndStopsTheSequence) {
    struct BrokenNative : platform::PlatformUtil {
        std::string callPlatformFunction(const std::string& name, const std::string&) override {
            if (name == "getSystemInfo") throw std::runtime_error("no device");
            return "3";
        }
    } broken;
    test::GameHarness h;
    platform::PlatformUtil::setInstance(&broken);
    engine::Scene* before = h.scene();
    EXPECT_FALSE(h.boot());
    EXPECT_TRUE(h.logged("start-up error: no device"));
    EXPECT_TRUE(h.logged("start-up trace:"));
    EXPECT_TRUE(h.logged("\tin reading the device"));
    EXPECT_EQ(h.scene(), before);  // no scene of the game was started
}

TEST(StartUp, TheSeedIsDayHourMinuteSecondInAnyMonth) {
    EXPECT_EQ(StartUp::randomSeed(at(11, 23, 14, 5, 9)), 23140509u);
    EXPECT_EQ(StartUp::randomSeed(at(0, 1, 0, 0, 0)), 1000000u);
    EXPECT_EQ(StartUp::randomSeed(at(6, 31, 23, 59, 59)), 31235959u);  // eight digits at most
    EXPECT_EQ(StartUp::randomSeed(at(1, 5, 7, 8, 9)), StartUp::randomSeed(at(9, 5, 7, 8, 9)));
    EXPECT_NE(StartUp::randomSeed(at(1, 5, 7, 8, 9)), StartUp::randomSeed(at(1, 5, 7, 8, 10)));
    EXPECT_EQ(draws(StartUp::randomSeed(at(2, 12, 8, 30, 0))),
              draws(StartUp::randomSeed(at(7, 12, 8, 30, 0))));
}

namespace {

// Eight draws after a boot at `second` of the wall clock, with `seed` given or not.
std::vector<int> drawsAfterBoot(double second, std::optional<std::uint32_t> seed = std::nullopt) {
    test::GameHarness h;
    h.settings().seed = seed;
    engine::WallClock::followEngineTime(second);
    EXPECT_TRUE(h.boot());
    std::vector<int> out;
    for (int i = 0; i < 8; ++i) out.push_back(engine::Random::between(0, 1000));
    return out;
}

}  // namespace

TEST(StartUp, TheSeedComesFromTheEnginesWallClockSoRunsOnTheVirtualClockRepeat) {
    const double start = test::EngineHarness::kWallClockStart;
    EXPECT_EQ(drawsAfterBoot(start), drawsAfterBoot(start));
    EXPECT_NE(drawsAfterBoot(start), drawsAfterBoot(start + 1));
}

TEST(StartUp, AGivenSeedReplacesTheClockSeed) {
    const double start = test::EngineHarness::kWallClockStart;
    EXPECT_EQ(drawsAfterBoot(start, 42), drawsAfterBoot(start + 3600, 42));
    EXPECT_NE(drawsAfterBoot(start, 42), drawsAfterBoot(start, 43));
    EXPECT_NE(drawsAfterBoot(start, 42), drawsAfterBoot(start));
}

TEST(StartUp, LoadsTheTextTableOfTheLanguageWithEnglishForAnUnknownCode) {
    std::map<std::string, std::string> firstTip;
    for (const char* code : {"1", "2", "3", "9"}) {
        test::GameHarness h;
        h.native().setAnswer("getLanguage", code);
        ASSERT_TRUE(h.boot());
        firstTip[code] = game::LanguageDict::gatePrompt({1, 2, 3, 4});
    }
    EXPECT_NE(firstTip["1"], firstTip["2"]);
    EXPECT_NE(firstTip["2"], firstTip["3"]);
    EXPECT_EQ(firstTip["9"], firstTip["3"]);
}

TEST(StartUp, TheConfiguredEndpointsReachThePromotionService) {
    test::PromoStub stub;
    test::GameHarness h;
    h.settings().promoUrl = stub.baseUrl();
    ASSERT_TRUE(h.boot());
    platform::GameTool::getInstance().waitForDownloads();
    size_t launchQueries = stub.targets().size();  // the launch screen's own
    platform::GameTool tool;
    std::string query = "appId=" + platform::GameTool::urlEncode(GlobalV.gameid) +
                        "&channel=" + platform::GameTool::urlEncode("app store&x=1");
    EXPECT_EQ(nlohmann::json::parse(
                  tool.getString(GlobalV.connectUtil.HOST_URL_GET_PROMOTIN + query + "&new=1"))["proID"],
              "stub-promo-1");
    EXPECT_EQ(tool.getString(GlobalV.connectUtil.HOST_URL_RATE + query), stub.baseUrl() + "/rate");
    auto targets = stub.targets();
    targets.erase(targets.begin(), targets.begin() + long(launchQueries));
    EXPECT_EQ(targets,
              (std::vector<std::string>{"/api/promotin?appId=pupcare&channel=app%20store%26x%3D1&new=1",
                                        "/api/getMarketUrl?appId=pupcare&channel=app%20store%26x%3D1"}));
}

// A step at a time (the browser's start), the sequence ends where one run ends: the device read, the
// store open with its launch count read, the launch screen started; and an error ends it at its step.
TEST(StartUp, OneStepAtATimeEndsWhereOneRunEnds) {
    {
        test::GameHarness h;
        StartUp::Steps steps(h.settings());
        while (steps.next()) {
        }
        EXPECT_FALSE(steps.failed());
        EXPECT_FALSE(steps.next());
        EXPECT_EQ(h.native().calls().at(0), (platform::ScriptedPlatform::Call{"getSystemInfo", "{}"}));
        EXPECT_TRUE(h.logged("sql create table ok"));
        ASSERT_NE(h.scene(), nullptr);
        EXPECT_TRUE(h.scene()->isRunning());
        EXPECT_EQ(game::UILayerManager::instance().getRecentLayer()->getName(), "LaunchLayer");
    }
    struct BrokenNative : platform::PlatformUtil {
        std::string callPlatformFunction(const std::string&, const std::string&) override {
            throw std::runtime_error("no device");
        }
    } broken;
    test::GameHarness h;
    platform::PlatformUtil::setInstance(&broken);
    engine::Scene* before = h.scene();
    StartUp::Steps steps(h.settings());
    while (steps.next()) {
    }
    EXPECT_TRUE(steps.failed());
    EXPECT_TRUE(h.logged("\tin reading the device"));
    EXPECT_FALSE(h.logged("sql create table ok"));  // nothing after the failed step ran
    EXPECT_EQ(h.scene(), before);
}
