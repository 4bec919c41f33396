#include "engine/web/FrameSteps.h"

#include <gtest/gtest.h>

using engine::FrameSteps;

// A browser frame's time is all ticked, in steps the game is built for, up to the catch-up limit.
TEST(FrameStepsTest, SlowFramesKeepToTheWallClockInShortSteps) {
    struct Case {
        double seconds;
        int count;
        double each;
    };
    const Case cases[] = {
        {1.0 / 60, 1, 1.0 / 60},                    // on time
        {1.0 / 15, 1, 1.0 / 15},                    // the longest single step
        {0.1, 2, 0.05},                             // 10 frames a second
        {0.25, 4, 0.0625},                          // 4 a second: still real time
        {0.5, 8, 0.0625},        {3.0, 8, 0.0625},  // a stall: only the catch-up limit is kept
        {0.0, 1, 0.0},           {-1.0, 1, 0.0},    // a clock that went back
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        const FrameSteps steps = FrameSteps::of(c.seconds);
        EXPECT_EQ(steps.count, c.count);
        EXPECT_NEAR(steps.each, c.each, 1e-6);
        EXPECT_LE(steps.each, FrameSteps::kMaxStep + 1e-6);
    }
}
