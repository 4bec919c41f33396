/*
 * Drives the engine's scheduler through simulated frames and checks when callbacks run, in what
 * order, and what becomes of them once cancelled. Callbacks capture the test's locals by reference
 * and append to them while the harness advances the clock; the expectations then read what was
 * gathered. Timers are set either on the scheduler itself or on a node, whose timers also depend
 * on its place in the scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/nodes/Node.h"
#include "support/EngineHarness.h"

using namespace engine;

namespace {

Scheduler& scheduler(test::EngineHarness& h) {
    return h.director().getScheduler();
}

}  // namespace

TEST(Scheduler, IntervalCallbacksGetTheSecondsSinceTheirLastCall) {
    test::EngineHarness h;
    std::vector<float> everyFrame, quarter;
    scheduler(h).schedule([&](float s) { everyFrame.push_back(s); });
    scheduler(h).schedule([&](float s) { quarter.push_back(s); }, 0.25f);
    h.advance(1);
    ASSERT_EQ(everyFrame.size(), 60u);
    EXPECT_NEAR(everyFrame.front(), test::EngineHarness::kFrame, 1e-6);
    // Whole frames: a 0.25 s timer keeps its phase and fires every 15 frames, 4 times a second.
    ASSERT_EQ(quarter.size(), 4u);
    for (float s : quarter) EXPECT_NEAR(s, 0.25, 1e-4);
    EXPECT_NEAR(h.director().getTotalTime(), 1, 1e-4);
}

TEST(Scheduler, IntervalKeepsItsPhaseOverUnevenFrames) {
    test::EngineHarness h;
    std::vector<double> firedAt;
    // Each entry is the director's clock at a firing. Seven ticks of 0.3 s end at 2.1; a timer
    // that restarted its count at 1.2 would next be due at 2.2 and fire just once here.
    scheduler(h).schedule([&](float) { firedAt.push_back(h.director().getTotalTime()); }, 1);
    for (float dt : {0.3f, 0.3f, 0.3f, 0.3f, 0.3f, 0.3f, 0.3f}) h.director().tick(dt);
    // Due at 1 and 2: fired at the first ticks past them, 1.2 and 2.1, not 1.2 and 2.4.
    ASSERT_EQ(firedAt.size(), 2u);
    EXPECT_NEAR(firedAt[0], 1.2, 1e-4);
    EXPECT_NEAR(firedAt[1], 2.1, 1e-4);
}

TEST(Scheduler, UnschedulingFromInsideCallbacksIsSafe) {
    test::EngineHarness h;
    std::vector<std::string> calls;
    // Captured by reference, since each handle gets its value only after its callback has been
    // built.
    Scheduler::Handle self = 0, victim = 0, once = 0;
    self = scheduler(h).schedule([&](float) {
        calls.push_back("self");
        scheduler(h).unschedule(self);
    });
    scheduler(h).schedule([&](float) {
        calls.push_back("killer");
        scheduler(h).unschedule(victim);  // later in this very tick
    });
    victim = scheduler(h).schedule([&](float) { calls.push_back("victim"); });
    once = scheduler(h).scheduleOnce([&] {
        calls.push_back("once");
        scheduler(h).unschedule(once);  // already spent: harmless
    });
    // Six frames: the first runs self, killer and once, the other five run killer alone, eight
    // entries in all.
    h.advance(0.1f);
    EXPECT_EQ(calls, (std::vector<std::string>{"self", "killer", "once", "killer", "killer", "killer",
                                               "killer", "killer"}));
    EXPECT_FALSE(scheduler(h).isScheduled(self));
    EXPECT_FALSE(scheduler(h).isScheduled(victim));
    EXPECT_FALSE(scheduler(h).isScheduled(once));
}

TEST(Scheduler, NodeTimerCancellingItselfReleasesWhatItCaptured) {
    test::EngineHarness h;
    auto node = Node::create();
    h.scene()->addChild(node);
    int calls = 0;
    Scheduler::Handle handle = 0;
    // The callback holds the last reference to the node and drops it from inside.
    Node* raw = node.get();
    // keep is a copy of the pointer inside the closure, so the closure has to outlive the call:
    // destroying it earlier would take the node away under its own callback.
    handle = raw->schedule([&, keep = node](float) {
        ++calls;
        raw->removeFromParent();  // cleans up the node's timers, this one included
        (void)keep;
    });
    node = nullptr;
    h.advance(0.5f);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(scheduler(h).isScheduled(handle));
}

TEST(Scheduler, ZeroDelayStepsRunAtTheNextTickInRequestOrder) {
    test::EngineHarness h;
    std::vector<std::string> order;
    // what is copied because the parameter is gone by the time the step runs; order is the test's
    // own vector and is still there.
    auto later = [&](const char* what) {
        scheduler(h).scheduleOnce([&order, what] { order.push_back(what); });
    };
    later("outside");
    scheduler(h).scheduleOnce([&] {
        order.push_back("first");
        later("a1");
        later("a2");
    });
    scheduler(h).scheduleOnce([&] {
        order.push_back("second");
        later("b1");
    });
    h.frame();
    EXPECT_EQ(order, (std::vector<std::string>{"outside", "first", "second"}));
    h.frame();
    EXPECT_EQ(order, (std::vector<std::string>{"outside", "first", "second", "a1", "a2", "b1"}));
    h.advance(1);
    EXPECT_EQ(order.size(), 6u);
}

TEST(Scheduler, NodeTimersPauseOutOfTheSceneAndGoWithCleanup) {
    test::EngineHarness h;
    auto node = Node::create();
    int calls = 0;
    node->schedule([&](float) { ++calls; }, 0.5f);
    h.advance(1);
    EXPECT_EQ(calls, 0);
    h.scene()->addChild(node);
    h.advance(1);
    EXPECT_EQ(calls, 2);
    // Without cleanup the timer survives but stands still, so another half second back in the
    // scene brings the third call.
    node->removeFromParentAndCleanup(false);
    h.advance(1);
    EXPECT_EQ(calls, 2);
    h.scene()->addChild(node);
    h.advance(0.5f);
    EXPECT_EQ(calls, 3);
    // This removal cleans up as well, so putting the node back does not revive the timer.
    node->removeFromParent();
    h.scene()->addChild(node);
    h.advance(1);
    EXPECT_EQ(calls, 3);
}
