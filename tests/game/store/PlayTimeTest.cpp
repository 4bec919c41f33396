// The play-time limit end to end, on the virtual clock with minutes shortened to a second each.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/WallClock.h"
#include "game/ParentGate.h"
#include "game/ScreenNodes.h"
#include "game/ToolGameFixture.h"
#include "game/care/CareGameLayer.h"
#include "game/dog/PetNode.h"
#include "game/parents/ParentControlLayer.h"
#include "game/screens/BedtimeLayer.h"
#include "game/store/ParentEntity.h"
#include "game/store/PlayTimeKeeper.h"
#include "game/ui/UILayerManager.h"
#include "support/RoomLists.h"

using game::BedtimeLayer;
using game::ParentEntity;
using game::PlayTimeKeeper;

namespace {

constexpr float kLimit = 15;  // minutes of the limit, seconds here

struct PlayTime : test::ToolGameFixture {
    void SetUp() override {
        h.settings().playMinuteSeconds = 1;
        test::ToolGameFixture::SetUp();
        ParentEntity::instance().setPlayTimeLimit(int(kLimit));
    }

    BedtimeLayer* bedtime() { return dynamic_cast<BedtimeLayer*>(h.scene()->getChildByName("BedtimeLayer")); }
    std::string petAnimation() const {
        const auto* current = pet().armature->getState().getCurrent();
        return current ? current->name : "";
    }
    bool anyCareGame() const {
        for (const auto& layer : game::UILayerManager::instance().getLayerList())
            if (dynamic_cast<game::CareGameLayer*>(layer.get())) return true;
        return false;
    }
    int audioCalls(const std::string& what) {
        int n = 0;
        for (const auto& call : h.backend().audio().calls()) n += call.what == what;
        return n;
    }
};

}  // namespace

TEST_F(PlayTime, WhenUpTheRunningGameEndsThenTheDogSleepsAndOnlyTheGateLetsPlayGoOn) {
    enter(game::E_AREA_TYPE::BATH_ROOM);
    press("soap");
    ASSERT_NE(game(), nullptr);
    h.advance(kLimit + 1);
    // Time is up while the soap is in the child's hand: the game goes on until it is let go.
    EXPECT_TRUE(PlayTimeKeeper::isUp());
    EXPECT_EQ(bedtime(), nullptr);
    EXPECT_TRUE(anyCareGame());
    release();
    h.advance(2);
    EXPECT_FALSE(anyCareGame());
    ASSERT_NE(bedtime(), nullptr);
    EXPECT_TRUE(test::listsAway(*room, 200));
    EXPECT_EQ(petAnimation(), "hsq_bzm_sleepgoon");
    EXPECT_EQ(audioCalls("stopMusic"), 1);

    // Held asleep; every touch on the screen, the list's icons among them, stops at the picture.
    h.advance(30);
    EXPECT_EQ(petAnimation(), "hsq_bzm_sleepgoon");
    for (float x = 40; x < 1024; x += 120)
        for (float y = 40; y < 768; y += 120) {
            h.tap(x, y);
            h.drag(x, y, 512, 384, 0.2f);
        }
    for (game::GameIcon* icon : handler().gameNodeList) test::tapCentre(h, icon);
    h.advance(1);
    EXPECT_FALSE(anyCareGame());
    EXPECT_EQ(game::ParentalGate::showing(), nullptr);
    EXPECT_EQ(bedtime()->goOnButton, nullptr);

    // The adult's button, the gate, and play goes on: the count starts again from nothing.
    ASSERT_NE(bedtime()->lockButton, nullptr);
    test::tapCentre(h, bedtime()->lockButton);
    h.advance(0.6f);
    EXPECT_EQ(game::ParentalGate::showing(), nullptr);  // a tap is not enough
    test::holdDoor(h, test::centreOf(*bedtime()->lockButton));
    h.advance(0.6f);
    game::ParentalGate* gate = game::ParentalGate::showing();
    ASSERT_NE(gate, nullptr);
    test::answer(h, *gate);
    ASSERT_NE(bedtime()->goOnButton, nullptr);
    h.backend().audio().clearCalls();
    test::tapCentre(h, bedtime()->goOnButton);
    h.advance(2);
    EXPECT_EQ(bedtime(), nullptr);
    EXPECT_FALSE(PlayTimeKeeper::isUp());
    EXPECT_TRUE(test::listsAway(*room, 0));
    EXPECT_EQ(audioCalls("playMusic"), 1);
    EXPECT_LT(ParentEntity::instance().playedSeconds, 3);
    press("soap");
    EXPECT_NE(game(), nullptr);
    release();
}

TEST_F(PlayTime, CountsOnlyInTheForegroundAndNeverInTheParentsArea) {
    enter(game::E_AREA_TYPE::PARLOUR_ROOM);
    const double start = ParentEntity::instance().playedSeconds;
    h.advance(5);
    EXPECT_NEAR(ParentEntity::instance().playedSeconds - start, 5, 1.01);
    h.background();
    h.advance(60);
    h.foreground();
    EXPECT_FALSE(PlayTimeKeeper::isUp());
    EXPECT_NEAR(ParentEntity::instance().playedSeconds - start, 5, 1.01);
    // The grown-ups' own screen does not count either.
    auto area = game::ParentControlLayer::create();
    game::UILayerManager::instance().pushLayer(area);
    h.advance(2 * kLimit);
    EXPECT_FALSE(PlayTimeKeeper::isUp());
    game::UILayerManager::instance().popTargetLayer(area.get());
    h.advance(kLimit);
    EXPECT_TRUE(PlayTimeKeeper::isUp());
    h.advance(1);
    EXPECT_NE(bedtime(), nullptr);
}

TEST_F(PlayTime, OnTheHomeScreenTheNightComesAndTheDogBarksNoMore) {
    h.advance(kLimit + 1);
    ASSERT_NE(bedtime(), nullptr);
    h.backend().audio().clearCalls();
    h.advance(20);
    EXPECT_EQ(audioCalls("playEffect"), 0);
    // Only the lullaby, faded in as the night falls.
    EXPECT_EQ(audioCalls("playMusic"), 1);
    EXPECT_EQ(h.backend().audio().currentMusic(), "musics/music_lullaby.mp3");
}

TEST_F(PlayTime, TheCloseButtonAsksTheNativeLayerToEndTheGame) {
    enter(game::E_AREA_TYPE::PARLOUR_ROOM);
    h.advance(kLimit + BedtimeLayer::kNightSeconds + 2);
    ASSERT_NE(bedtime(), nullptr);
    bedtime()->showChoices();
    test::tapCentre(h, bedtime()->closeButton);
    EXPECT_TRUE(h.native().wasCalled("exitGame"));
}

// A restart the same day goes on with the count; a new day starts from nothing.
TEST(PlayTimeDays, TheCountIsKeptWithItsDayAndANewDayStartsAgain) {
    const std::string folder = testing::TempDir() + "pupcare-playtime-days/";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const double evening = test::EngineHarness::kWallClockStart;
    const auto launch = [&](test::GameHarness& h, double wallClock) {
        h.settings().dataDir = folder;
        h.settings().playMinuteSeconds = 1;
        ASSERT_TRUE(h.boot());
        engine::WallClock::followEngineTime(wallClock);
        h.advance(test::kPastTheLaunch);
    };
    std::string day;
    {
        test::GameHarness h;
        launch(h, evening);
        ParentEntity::instance().setPlayTimeLimit(15);
        h.advance(12);
        day = ParentEntity::instance().playedDay;
        h.background();  // saves what was counted
    }
    {
        test::GameHarness h;
        launch(h, evening + 60);
        EXPECT_EQ(ParentEntity::instance().playTimeLimit, 15);
        EXPECT_EQ(ParentEntity::instance().playedDay, day);
        h.advance(4);
        EXPECT_TRUE(PlayTimeKeeper::isUp());
    }
    {
        test::GameHarness h;
        launch(h, evening + 24 * 3600);
        h.advance(4);
        EXPECT_FALSE(PlayTimeKeeper::isUp());
        EXPECT_NE(ParentEntity::instance().playedDay, day);
        EXPECT_LT(ParentEntity::instance().playedSeconds, 6);
    }
    std::filesystem::remove_all(folder);
}
