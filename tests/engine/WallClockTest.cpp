/*
 * Steps one clock through three time sources in turn: the harness's start time, an engine time
 * that moves with advanced frames, and the system clock.
 */
#include "engine/WallClock.h"

#include <gtest/gtest.h>

#include <chrono>

#include "support/EngineHarness.h"

TEST(WallClock, FollowsTheEngineTimeOnTheVirtualClockAndTheSystemClockOtherwise) {
    test::EngineHarness h;
    EXPECT_DOUBLE_EQ(engine::WallClock::now(), h.kWallClockStart);
    h.advance(1.5f);
    engine::WallClock::followEngineTime(100.25);
    EXPECT_DOUBLE_EQ(engine::WallClock::now(), 100.25);
    h.advance(2);
    EXPECT_NEAR(engine::WallClock::now(), 102.25, 1e-4);

    engine::WallClock::useSystemClock();
    const double system =
        std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    // The two clocks are read one after the other, hence the tolerance.
    EXPECT_NEAR(engine::WallClock::now(), system, 1);
}
