#include "game/screens/LaunchLayer.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>
#include <string>

#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/files/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "game/native/GlobalV.h"
#include "game/store/PlayerEntity.h"
#include "game/store/SQLManager.h"
#include "game/store/sql.h"
#include "game/ui/UILayerManager.h"
#include "platform/GameTool.h"
#include "support/GameHarness.h"
#include "support/LocalHttpServer.h"
#include "support/PromoStub.h"

using game::GlobalV;
using game::UILayerManager;

namespace {

// The launch count as stored, "" when there is no row.
std::string storedLaunches() {
    game::SQLManager::getInstance();
    std::string content;
    for (const auto& row : game::sql::_queryAll("user_data"))
        if (row.key == "enterGameTimes") content = row.content;
    return content;
}

// What an earlier run left in the database.
void storeLaunches(const std::string& count) {
    game::SQLManager::getInstance().saveOne("user_data", "enterGameTimes", count);
    game::SQLManager::reset();
}

game::LaunchLayer* launchLayer() {
    for (auto& layer : UILayerManager::instance().getLayerList())
        if (auto* launch = dynamic_cast<game::LaunchLayer*>(layer.get())) return launch;
    return nullptr;
}

engine::Armature* logoOn(game::LaunchLayer* launch) {
    for (auto& child : launch->getMiddleNode()->getChildren())
        if (auto* logo = dynamic_cast<engine::Armature*>(child.get())) return logo;
    return nullptr;
}

int effectsPlayed(test::GameHarness& h, const std::string& file) {
    int n = 0;
    for (const auto& call : h.backend().audio().calls())
        n += call.what == "playEffect" && call.path.ends_with(file);
    return n;
}

std::string readLaunchFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The test armature under the logo's name, in one language folder of the harness's own res folder;
// `from` in its description becomes `to`.
void addLogo(test::GameHarness& h, const std::string& languageFolder, const std::string& from = {},
             const std::string& to = {}) {
    std::filesystem::path res = std::filesystem::path(h.writablePath()) / "res";
    std::filesystem::path dir = res / "images/layer/LaunchLayer" / languageFolder;
    std::filesystem::create_directories(dir);
    const std::string data = std::string(PUPCARE_SOURCE_DIR) + "/tests/data/armature/logo";
    std::filesystem::copy_file(data + ".png", dir / "tallowfoxLogo.png");
    std::string plist = readLaunchFile(data + ".plist");
    std::ofstream(dir / "tallowfoxLogo.plist") << plist;
    std::string config = readLaunchFile(data + ".ExportJson");
    config.replace(config.find("\"logo\""), 6, "\"tallowfoxLogo\"");
    if (!from.empty()) config.replace(config.find(from), from.size(), to);
    std::ofstream(dir / "tallowfoxLogo.ExportJson") << config;
    h.director().getFileUtils().addSearchPath(res.string() + "/");
}

}  // namespace

TEST(LaunchLayer, IsBuiltBeforeTheFirstFrameWithTheRememberedValuesAndAdPreloads) {
    test::GameHarness h;
    storeLaunches("3");
    ASSERT_TRUE(h.boot());
    game::LaunchLayer* launch = launchLayer();
    ASSERT_NE(launch, nullptr);
    EXPECT_EQ(UILayerManager::instance().getRecentLayer(), launch);
    EXPECT_EQ(launch->getName(), "LaunchLayer");
    EXPECT_EQ(launch->getColor(), (engine::Color3B{175, 200, 80}));
    EXPECT_EQ(launch->getOpacity(), 255);
    EXPECT_EQ(game::PlayerEntity::instance().enterGameTimes, 3);
    auto ads = h.native().calls();
    ASSERT_GE(ads.size(), 2u);
    EXPECT_EQ(ads[ads.size() - 2], (platform::ScriptedPlatform::Call{"loadInterstitialAds", ""}));
    EXPECT_EQ(ads.back(), (platform::ScriptedPlatform::Call{"loadBanner", ""}));
    engine::Node* middle = launch->getMiddleNode();
    EXPECT_EQ(middle->getContentSize(), (engine::Size{1024, 384}));
    EXPECT_EQ(middle->getPosition(), (engine::Vec2{512, 384}));
}

TEST(LaunchLayer, TheLogoComesAfterPointFourSecondsAndOnlyACompletedPhaseIsCounted) {
    test::GameHarness h;
    storeLaunches("4");
    ASSERT_TRUE(h.boot());
    game::LaunchLayer* launch = launchLayer();
    h.advance(0.35f);
    EXPECT_EQ(logoOn(launch), nullptr);
    EXPECT_EQ(effectsPlayed(h, "musics/logoLaunch.mp3"), 0);
    h.advance(0.1f);
    engine::Armature* logo = logoOn(launch);
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->getPosition(), (engine::Vec2{512, 152}));
    EXPECT_EQ(effectsPlayed(h, "musics/logoLaunch.mp3"), 1);

    h.advance(4.8f);  // a quit now would leave the count as it was
    EXPECT_EQ(storedLaunches(), "4");
    EXPECT_EQ(launchLayer(), launch);
    h.advance(0.2f);
    EXPECT_EQ(storedLaunches(), "5");  // the fifth completed launch
    EXPECT_EQ(game::PlayerEntity::instance().enterGameTimes, 5);
    EXPECT_EQ(launchLayer(), nullptr);
    ASSERT_NE(UILayerManager::instance().getRecentLayer(), nullptr);
    EXPECT_EQ(UILayerManager::instance().getRecentLayer()->getName(), "MainLayer");
    EXPECT_EQ(UILayerManager::instance().getLayerList().size(), 1u);
    EXPECT_EQ(effectsPlayed(h, "musics/logoLaunch.mp3"), 1);  // the timer went with its first firing
}

// From the second launch on a tap during the logo goes home at once; the first launch plays the logo
// out. Either way the launch is counted and saved once, however many taps come.
TEST(LaunchLayer, FromTheSecondLaunchATapGoesHomeAtOnceAndTheLaunchIsCountedOnce) {
    const struct {
        const char* stored;  // "" for a first launch
        float tapAt;         // seconds after the boot
        bool skips;
        const char* counted;
    } cases[] = {
        {"", 1, false, "1"},
        {"1", 0.2f, true, "2"},  // before the logo has even begun
        {"1", 2, true, "2"},
        {"7", 4.9f, true, "8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.stored) + " tapped at " + std::to_string(c.tapAt));
        test::GameHarness h;
        if (*c.stored) storeLaunches(c.stored);
        ASSERT_TRUE(h.boot());
        h.advance(c.tapAt);
        for (int i = 0; i < 3; ++i) h.tap(512, 384);
        h.frame();
        const std::string top = UILayerManager::instance().getRecentLayer()->getName();
        EXPECT_EQ(top, c.skips ? "MainLayer" : "LaunchLayer");
        EXPECT_EQ(storedLaunches(), c.skips ? c.counted : (*c.stored ? c.stored : ""));
        h.advance(6);
        EXPECT_EQ(UILayerManager::instance().getRecentLayer()->getName(), "MainLayer");
        EXPECT_EQ(storedLaunches(), c.counted);
        EXPECT_EQ(std::to_string(game::PlayerEntity::instance().enterGameTimes), c.counted);
        EXPECT_EQ(UILayerManager::instance().getLayerList().size(), 1u);
    }
}

TEST(LaunchLayer, ACountAtTheTopOfItsRangeStaysThere) {
    test::GameHarness h;
    storeLaunches(std::to_string(std::numeric_limits<int>::max()));
    ASSERT_TRUE(h.boot());
    h.advance(5.5f);
    EXPECT_EQ(storedLaunches(), std::to_string(std::numeric_limits<int>::max()));
    EXPECT_EQ(UILayerManager::instance().getRecentLayer()->getName(), "MainLayer");
}

TEST(LaunchLayer, AFailedSaveOfTheCountIsLoggedAndTheLaunchGoesOn) {
    test::GameHarness h;
    ASSERT_TRUE(h.boot());
    // Another hand takes the table away: the save raises.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((h.writablePath() + "Wagmoor_DataBase.sqlite3").c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "DROP TABLE user_data", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    h.advance(5.5f);
    EXPECT_TRUE(h.logged("LaunchLayer: enterGameTimes not saved: insert into user_data error"));
    EXPECT_EQ(launchLayer(), nullptr);
    EXPECT_EQ(UILayerManager::instance().getRecentLayer()->getName(), "MainLayer");
}

TEST(LaunchLayer, TheLogoFilesComeFromTheLanguageFolder) {
    const struct {
        const char* language;
        const char* folder;
    } cases[] = {{"1", "cn_"}, {"2", "tw_"}, {"3", "en_"}};
    for (const auto& c : cases) {
        test::GameHarness h;
        addLogo(h, c.folder);
        h.native().setAnswer("getLanguage", c.language);
        ASSERT_TRUE(h.boot());
        EXPECT_NE(h.director().getArmatureDataManager().getArmatureData("tallowfoxLogo"), nullptr)
            << c.folder;
        h.advance(0.5f);
        ASSERT_NE(logoOn(launchLayer()), nullptr);
        EXPECT_TRUE(logoOn(launchLayer())->isValid()) << c.folder;
    }
}

TEST(LaunchLayer, WithoutLogoFilesTheLaunchOnlyLogsAndGoesOn) {
    test::GameHarness h;
    ASSERT_TRUE(h.boot());
    h.director().getArmatureDataManager().clear();  // as if its files had been missing
    h.advance(0.5f);
    ASSERT_NE(logoOn(launchLayer()), nullptr);
    EXPECT_FALSE(logoOn(launchLayer())->isValid());
    h.advance(5);
    EXPECT_EQ(launchLayer(), nullptr);
}

// A logo description with a number out of range is a broken file: one line, and the launch goes on.
TEST(LaunchLayer, ALogoFileWithANumberOutOfRangeOnlyLogsAndTheLaunchGoesOn) {
    const std::pair<const char*, const char*> cases[] = {
        {"\"y\": 1e400", "is not valid JSON"},
        {"\"y\": -70, \"z\": 1e20", "\"z\" that is not a whole number"},
    };
    for (const auto& [change, fault] : cases) {
        SCOPED_TRACE(change);
        test::GameHarness h;
        addLogo(h, "en_", "\"y\": -70, \"z\": 1", change);
        ASSERT_TRUE(h.boot());
        EXPECT_TRUE(h.logged(fault));
        EXPECT_FALSE(h.logged("start-up error"));
        EXPECT_EQ(h.director().getArmatureDataManager().getArmatureData("tallowfoxLogo"), nullptr);
        h.advance(0.5f);
        ASSERT_NE(logoOn(launchLayer()), nullptr);
        EXPECT_FALSE(logoOn(launchLayer())->isValid());
        h.advance(5);
        EXPECT_EQ(launchLayer(), nullptr);
    }
}

TEST(LaunchLayer, ThePromotionRecordAndRatingLinkComeFromTheService) {
    const struct {
        const char* name;
        std::string reply;  // "{base}" stands for the stub's address
        bool record;        // the home screen will offer the promotion
        bool download;
    } cases[] = {
        {"full record", R"({"proID":"p1","img":"{base}/icon.png"})", true, true},
        {"no img", R"({"proID":"p1"})", true, false},
        {"no proID", R"({"img":"{base}/icon.png"})", true, false},
        {"other members", R"({"name":"x"})", true, false},
        {"empty object", "{}", false, false},
        {"array", "[1,2]", false, false},
        {"not JSON", "<html>", false, false},
        {"empty", "", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::PromoStub stub;
        std::string reply = c.reply;
        if (auto at = reply.find("{base}"); at != std::string::npos) reply.replace(at, 6, stub.baseUrl());
        stub.setPromotion(reply);
        test::GameHarness h;
        h.native().setAnswer("getSystemInfo", R"({"channel":"app store&x=1","gameid":"pup care"})");
        h.settings().promoUrl = stub.baseUrl();
        ASSERT_TRUE(h.boot());
        platform::GameTool::getInstance().waitForDownloads();
        h.frame();  // the downloaded texture is made on the engine thread

        EXPECT_EQ(!GlobalV.promoteMsg.empty(), c.record);
        EXPECT_TRUE(GlobalV.promoteMsg.is_object());
        EXPECT_TRUE(h.logged("promoteJson == " + reply));
        EXPECT_EQ(GlobalV.rateURL, stub.baseUrl() + "/rate");
        EXPECT_TRUE(h.logged("GlobalV.rateURL == " + stub.baseUrl() + "/rate"));
        EXPECT_EQ(h.director().getTextureCache().getTextureForKey("p1") != nullptr, c.download);
        // The icon comes on its own thread, so only the queries keep their order.
        std::vector<std::string> queries = stub.targets();
        auto icons = std::erase(queries, "/icon.png");
        EXPECT_EQ(icons, c.download ? 1u : 0u);
        EXPECT_EQ(queries, (std::vector<std::string>{
                               "/api/promotin?appId=pup%20care&channel=app%20store%26x%3D1&new=1",
                               "/api/getMarketUrl?appId=pup%20care&channel=app%20store%26x%3D1"}));
    }
}

TEST(LaunchLayer, AServiceThatNeverAnswersDelaysTheFirstFrameByTheBudgetAtMost) {
    test::LocalHttpServer silent([](const std::string&, test::LocalHttpServer::Connection& c) { c.hold(); });
    test::GameHarness h;
    h.settings().promoUrl = silent.url("");
    auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(h.boot());
    auto took = std::chrono::steady_clock::now() - start;
    EXPECT_LT(took, std::chrono::seconds(5));  // the budget is 3 s; the rest is margin
    EXPECT_TRUE(GlobalV.promoteMsg.empty());
    EXPECT_EQ(GlobalV.rateURL, "");
    ASSERT_NE(launchLayer(), nullptr);
    h.advance(0.5f);  // the frames follow at once
    EXPECT_NE(logoOn(launchLayer()), nullptr);
}

// A window asks without waiting: the launch is built and its frames play while a silent service holds
// the queries, and the replies ("" once the budget is spent) come at a frame of the logo.
TEST(LaunchLayer, InAWindowTheRepliesComeWhileTheLogoPlays) {
    test::LocalHttpServer silent([](const std::string&, test::LocalHttpServer::Connection& c) { c.hold(); });
    test::GameHarness h;
    h.settings().promoUrl = silent.url("");
    auto& tool = platform::GameTool::getInstance();
    tool.repliesAtLaterFrames(true);
    ASSERT_TRUE(h.boot());
    EXPECT_FALSE(h.logged("promoteJson == "));
    ASSERT_NE(launchLayer(), nullptr);
    h.advance(0.5f);
    EXPECT_NE(logoOn(launchLayer()), nullptr);
    tool.waitForDownloads();  // the budget's three seconds
    h.frame();
    EXPECT_TRUE(h.logged("promoteJson == "));
    EXPECT_TRUE(h.logged("GlobalV.rateURL == "));
    EXPECT_TRUE(GlobalV.promoteMsg.empty());
    EXPECT_NE(launchLayer(), nullptr);
    tool.repliesAtLaterFrames(false);
}

// Where the home screen's files come after the first frame (the browser), they are read ahead once
// they have come, so that building home reads none, and the way home waits for them, the launch
// counted once.
TEST(LaunchLayer, WhereTheHomeScreensFilesComeLaterTheWayHomeWaitsForThem) {
    const struct {
        double comeAt;  // seconds after the boot
        double homeAt;
    } cases[] = {{2, 5.4}, {7, 7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.comeAt);
        test::GameHarness h;
        storeLaunches("2");
        bool here = false, askedInNeed = false;
        struct Unset {
            ~Unset() { game::LaunchLayer::setHomeArrived(nullptr); }
        } unset;
        game::LaunchLayer::setHomeArrived([&](bool needed) {
            askedInNeed = askedInNeed || needed;
            return here;
        });
        ASSERT_TRUE(h.boot());
        const double boot = h.director().getTotalTime();
        auto now = [&] { return h.director().getTotalTime() - boot; };
        std::optional<size_t> readBefore;  // once the read-ahead has had a frame to start
        while (now() < 9 && launchLayer()) {
            here = now() >= c.comeAt;
            if (now() >= c.comeAt + 0.5 && now() < 5 && !readBefore) {
                h.settlePreloads();
                readBefore = h.director().getTextureCache().filesRead();
            }
            h.advance(0.05f);
        }
        EXPECT_NEAR(now(), c.homeAt, 0.1);
        EXPECT_TRUE(askedInNeed);  // the native side holds the game from then on
        EXPECT_EQ(UILayerManager::instance().getRecentLayer()->getName(), "MainLayer");
        EXPECT_EQ(storedLaunches(), "3");
        if (c.comeAt < 5) {
            ASSERT_TRUE(readBefore);
            EXPECT_EQ(h.director().getTextureCache().filesRead(), *readBefore);
        }
    }
}
