/*
 * Checks the registry of timers that belong to nodes. Repeating timers are listed there and run
 * whether or not their owner is visible or in the scene, until they are unscheduled by handle or
 * by owner. Timers that fire once are actions of the owner instead, so they never enter the list
 * and need the owner in the scene.
 */
#include "game/ui/SchedulerManager.h"

#include <gtest/gtest.h>

#include "engine/nodes/Node.h"
#include "support/GameHarness.h"

using game::SchedulerManager;

TEST(SchedulerManager, TimersRunWhileTheOwnerIsHiddenAndStopWithItsUnregistration) {
    test::GameHarness h;
    auto& registry = SchedulerManager::instance();
    auto room = engine::Node::create(), other = engine::Node::create();
    h.scene()->addChild(room);
    int thinks = 0, others = 0;
    registry.schedule(
        room, "DogThink", [&](float) { ++thinks; }, 4);
    registry.schedule(
        other, "tick", [&](float) { ++others; }, 0);
    registry.schedule(
        room, "DogThink", [&](float) { ++thinks; }, 4);  // names need not be unique

    room->setVisible(false);
    registry.pauseSchedulerWithNode(room);
    h.advance(8.05f);
    // Two timers of 4 s fire at 4 and 8 s, which makes four calls; hiding and pausing the room
    // suppressed none.
    EXPECT_EQ(thinks, 4);
    EXPECT_GT(others, 0);  // not even in the scene

    registry.unscheduleWithNode(room);
    EXPECT_FALSE(registry.isHaveSchedulerInfo(room, "DogThink"));
    // Unscheduling by node took both timers of the room and left the other node's alone.
    ASSERT_EQ(registry.getSchedulerList().size(), 1u);
    EXPECT_EQ(registry.getSchedulerList()[0].funcName, "tick");
    h.advance(8);
    EXPECT_EQ(thinks, 4);
}

TEST(SchedulerManager, UnknownHandlesAndNodesChangeNothing) {
    test::GameHarness h;
    auto& registry = SchedulerManager::instance();
    auto a = engine::Node::create(), b = engine::Node::create();
    registry.schedule(
        a, "x", [](float) {}, 1);
    registry.schedule(
        a, "y", [](float) {}, 1);
    registry.unscheduleWithNode(b);
    registry.unschedule(987654);
    ASSERT_EQ(registry.getSchedulerList().size(), 2u);
    EXPECT_EQ(registry.getSchedulerList()[1].funcName, "y");
}

TEST(SchedulerManager, ACallbackMayUnscheduleItsOwnTimer) {
    test::GameHarness h;
    auto& registry = SchedulerManager::instance();
    auto label = engine::Node::create();
    int count = 0;
    SchedulerManager::Handle handle = 0;
    // The callback reads the handle by reference, since it is built before schedule has returned
    // one.
    handle = registry.schedule(
        label, "updateNumber",
        [&](float) {
            if (++count == 3) registry.unschedule(handle);
        },
        0.1f);
    h.advance(1);
    // One second would allow about ten calls, so the removal took effect from inside the third.
    EXPECT_EQ(count, 3);
    EXPECT_TRUE(registry.getSchedulerList().empty());
}

TEST(SchedulerManager, OnceTimersBelongToTheOwnerInTheScene) {
    test::GameHarness h;
    auto& registry = SchedulerManager::instance();
    auto owner = engine::Node::create();
    int fired = 0;
    // A null callback is accepted and does nothing.
    registry.scheduleOnce(owner, "ignored", 0.5f, nullptr);
    registry.scheduleOnce(owner, "ignored", 0.5f, [&] { ++fired; });
    EXPECT_TRUE(registry.getSchedulerList().empty());
    h.advance(1);
    EXPECT_EQ(fired, 0);  // the owner is not in the scene yet
    h.scene()->addChild(owner);
    // The 0.5 s count from here; the second spent outside the scene did not use them up.
    h.advance(0.55f);
    EXPECT_EQ(fired, 1);
    h.advance(1);
    EXPECT_EQ(fired, 1);

    // An action of the owner: stopping the owner's actions drops it.
    registry.scheduleOnce(owner, "ignored", 0.5f, [&] { ++fired; });
    owner->stopAllActions();
    h.advance(1);
    EXPECT_EQ(fired, 1);
}
