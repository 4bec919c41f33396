#include "game/store/PlayLog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/WallClock.h"
#include "engine/nodes/Label.h"
#include "game/ToolGameFixture.h"
#include "game/parents/ParentControlLayer.h"
#include "game/rooms/AreaLayer.h"
#include "game/store/ParentEntity.h"
#include "game/ui/UILayerManager.h"
#include "support/GameHarness.h"

using game::ParentEntity;
using game::PlayLog;

namespace {

// The summary the parents' area shows, once it has been put in place of every screen.
std::string summaryShown(test::GameHarness& h) {
    auto& stack = game::UILayerManager::instance();
    stack.removeAllLayer(true);
    auto area = game::ParentControlLayer::create();
    stack.pushLayer(area);
    h.frame();
    for (auto& child : area->getMid()->getChildren())
        if (auto* label = dynamic_cast<engine::Label*>(child.get());
            label && label->getString().starts_with("Today"))
            return label->getString();
    return "";
}

}  // namespace

TEST(PlayLog, WeeksStartOnMondayAndDaysCountAcrossMonthsAndYears) {
    const struct {
        const char* day;
        const char* monday;
    } weeks[] = {{"2027-01-04", "2027-01-04"}, {"2027-01-10", "2027-01-04"}, {"2027-01-06", "2027-01-04"},
                 {"2026-12-31", "2026-12-28"}, {"2028-03-01", "2028-02-28"}, {"2027-01-03", "2026-12-28"}};
    for (const auto& w : weeks) EXPECT_EQ(PlayLog::weekStart(w.day), w.monday) << w.day;
    EXPECT_EQ(PlayLog::dayBefore("2027-03-01", 1), "2027-02-28");
    EXPECT_EQ(PlayLog::dayBefore("2028-03-01", 1), "2028-02-29");
    EXPECT_EQ(PlayLog::dayBefore("2026-12-31", -1), "2027-01-01");
}

TEST(PlayLog, ReadsBackWhatItWroteAndPassesOverWhatIsNoDayOfPlay) {
    PlayLog log;
    log.load(
        R"({"2027-01-04":{"seconds":-3,"played":["BathRoomArea",3]},"yesterday":{"seconds":5},)"
        R"("2027-02-30":{"seconds":5},"2027-01-05":{"seconds":90.4,"played":"SoapGame"},"2027-01-06":7})");
    EXPECT_EQ(log.secondsSince("2000-01-01"), 90.4);
    EXPECT_EQ(log.playedSince("2000-01-01"), (std::set<std::string>{"BathRoomArea"}));
    PlayLog copy;
    copy.load(log.toText());
    EXPECT_EQ(copy.toText(), log.toText());
    for (const char* broken : {"", "[]", "{", "null"}) {
        log.load(broken);
        EXPECT_EQ(log.toText(), "{}") << broken;
    }
    // Seven days are kept, today among them.
    for (int i = 0; i < 10; ++i) log.add(PlayLog::dayBefore("2027-01-10", i), 60);
    log.forgetBefore("2027-01-10");
    EXPECT_EQ(log.secondsSince("2000-01-01"), 7 * 60);
    EXPECT_EQ(log.secondsOn("2027-01-04"), 60);
}

using PlaySummary = test::ToolGameFixture;

// Whatever the limit (none here), the child's minutes and the rooms and care games they saw are counted,
// the grown-ups' own time is not.
TEST_F(PlaySummary, TheParentsAreaShowsTodaysAndTheWeeksMinutesAndWhatWasPlayed) {
    EXPECT_EQ(summaryShown(h), "Today: 0 min    This week: 0 min\nPlayed this week: nothing yet");
    enter(game::E_AREA_TYPE::BATH_ROOM);
    press("soap");
    h.advance(1);
    release();
    h.advance(150);
    EXPECT_EQ(summaryShown(h), "Today: 3 min    This week: 3 min\nPlayed this week: Bathroom, Soap");
    h.advance(120);
    EXPECT_EQ(summaryShown(h), "Today: 3 min    This week: 3 min\nPlayed this week: Bathroom, Soap");
}

// What was counted is kept in the store: the next launch shows it, this week's days add up, and a new
// week starts from nothing.
TEST(PlaySummaryDays, TheWeeksPlayIsKeptAcrossLaunchesAndANewWeekStartsAgain) {
    const std::string folder = testing::TempDir() + "pupcare-play-summary/";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    // A Friday morning; four days later is in the next week in any time zone.
    const double friday = test::EngineHarness::kWallClockStart;
    const struct {
        double daysLater;
        const char* before;  // the summary at the start of the launch, before its two minutes of play
    } launches[] = {
        {0, "Today: 0 min    This week: 0 min\nPlayed this week: nothing yet"},
        {0.01, "Today: 2 min    This week: 2 min\nPlayed this week: Parlour"},
        {1, "Today: 0 min    This week: 4 min\nPlayed this week: Parlour"},
        {4, "Today: 0 min    This week: 0 min\nPlayed this week: nothing yet"},
    };
    for (const auto& l : launches) {
        SCOPED_TRACE(l.daysLater);
        test::GameHarness h;
        h.settings().dataDir = folder;
        ASSERT_TRUE(h.boot());
        engine::WallClock::followEngineTime(friday + l.daysLater * 24 * 3600);
        h.advance(test::kPastTheLaunch);
        EXPECT_EQ(summaryShown(h), l.before);
        game::UILayerManager::instance().removeAllLayer(true);
        game::UILayerManager::instance().pushLayer(game::AreaLayer::create(game::E_AREA_TYPE::PARLOUR_ROOM));
        h.advance(120);
        h.background();  // saves what was counted
    }
    std::filesystem::remove_all(folder);
}
