#include <gtest/gtest.h>

#include <vector>

#include "engine/FrameSchedule.h"

using engine::FrameSchedule;

namespace {

TEST(FrameScheduleTest, FramesWaitForTheTicksOfOneScheduleWhateverEachTook) {
    constexpr double kPeriod = 0.01;
    struct Step {
        double endsAt, waitsUntil;
    } steps[] = {
        {1.000, 1.010},                  // the first frame starts the schedule
        {1.012, 1.020},                  // a quick frame waits the rest of its period
        {1.032, 1.030},                  // one that ran past its tick does not wait: the next starts at once
        {1.035, 1.040},                  // and waits for the tick after, as if nothing had been late
        {1.075, 1.070},                  // a stall: the ticks it missed are dropped, not caught up on
        {1.081, 1.080}, {1.083, 1.090},  // back on the ticks
    };
    FrameSchedule schedule(kPeriod);
    for (const Step& s : steps) {
        SCOPED_TRACE(s.endsAt);
        EXPECT_NEAR(schedule.nextDeadline(s.endsAt), s.waitsUntil, 1e-9);
    }
}

}  // namespace
