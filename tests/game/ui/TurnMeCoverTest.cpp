/*
 * Checks the cover that appears when the window is taller than wide. A report of the new shape
 * shows it, stops the game's clock and pauses the sound; a wide shape removes it and lets
 * everything go on from where it stood. The tests watch a moving node, the total time, the audio
 * calls and the top layer.
 */
#include "game/ui/TurnMeCover.h"

#include <gtest/gtest.h>

#include "engine/actions/MoveBy.h"
#include "engine/nodes/Scene.h"
#include "game/rooms/AreaLayer.h"
#include "game/ui/UILayerManager.h"
#include "support/GameHarness.h"

using game::TurnMeCover;

namespace {

struct Upright : ::testing::Test {
    // The window starts wide, so the game boots without the cover.
    test::GameHarness h{{1280, 720}};
    engine::Ptr<engine::Node> probe = engine::Node::create();

    void SetUp() override {
        ASSERT_TRUE(h.boot());
        h.advance(test::kPastTheLaunch);
        game::UILayerManager::instance().pushLayer(game::AreaLayer::create());
        h.advance(1);
        // Something of the game that moves with time: 10 points a second.
        h.scene()->addChild(probe);
        probe->runAction(engine::MoveBy::create(100, {1000, 0}));
    }
    // Counts since the start of the test, so callers compare with an earlier count.
    size_t calls(const char* what) {
        size_t n = 0;
        for (const auto& call : h.backend().audio().calls()) n += call.what == what;
        return n;
    }
    void turn(float width, float height) { h.director().windowShapeChanged({width, height}); }
};

}  // namespace

TEST_F(Upright, TallerThanWideTheCoverHoldsTheGameStillAndTurningBackResumesItWhereItStood) {
    const std::string top = game::UILayerManager::instance().getRecentLayer()->getName();
    const size_t pausedBefore = calls("pauseMusic");
    turn(720, 1280);
    EXPECT_TRUE(TurnMeCover::isShowing());
    ASSERT_NE(h.scene()->getChildByName("TurnMeCover"), nullptr);
    EXPECT_EQ(calls("pauseMusic"), pausedBefore + 1);
    // The count taken for the music serves the effects too, which holds only if both were paused
    // equally often before the turn.
    EXPECT_EQ(calls("pauseAllEffects"), pausedBefore + 1);

    const float x = probe->getPosition().x;
    const double time = h.director().getTotalTime();
    h.advance(30);
    // A running game would have moved the probe 300 points in these 30 s.
    EXPECT_FLOAT_EQ(probe->getPosition().x, x);
    EXPECT_EQ(h.director().getTotalTime(), time);
    // The settings button of the room is under the cover: a tap does not reach it, and nothing moves on.
    h.tap(80 * 1.25f, 720 - 80 * 1.25f);
    h.advance(2);
    EXPECT_EQ(game::UILayerManager::instance().getRecentLayer()->getName(), top);
    // A second upright report changes nothing.
    turn(700, 1300);
    EXPECT_EQ(calls("pauseMusic"), pausedBefore + 1);

    const size_t resumedBefore = calls("resumeMusic");
    turn(1280, 720);
    EXPECT_FALSE(TurnMeCover::isShowing());
    EXPECT_EQ(h.scene()->getChildByName("TurnMeCover"), nullptr);
    EXPECT_EQ(calls("resumeMusic"), resumedBefore + 1);
    h.advance(1);
    // One second at 10 points a second; a jump here would mean the covered time had been caught
    // up.
    EXPECT_NEAR(probe->getPosition().x, x + 10, 0.2);
}

TEST(TurnMeCoverStart, AGameStartedUprightShowsTheCoverFromItsFirstFrame) {
    test::GameHarness h({390, 844});
    ASSERT_TRUE(h.boot());
    EXPECT_TRUE(TurnMeCover::isShowing());
    h.advance(30);
    // The launch screen waits behind the cover.
    EXPECT_EQ(game::UILayerManager::instance().getRecentLayer()->getName(), "LaunchLayer");
    h.director().windowShapeChanged({844, 390});
    // The whole launch time is still to run, since none of it passed behind the cover.
    h.advance(test::kPastTheLaunch);
    EXPECT_EQ(game::UILayerManager::instance().getRecentLayer()->getName(), "MainLayer");
}
