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
        {1.000, 1.010},  // the first frame starts the schedule
        {1.012, 1.020},  // a quick frame waits the rest of its period
        {1.032, 1.040},  // one that ran past its tick waits for the next one ahead
        {1.075, 1.080},  // a long one skips the ticks it missed
        {1.081, 1.090},  // and the next keeps to the same ticks
    };
    FrameSchedule schedule(kPeriod);
    for (const Step& s : steps) {
        SCOPED_TRACE(s.endsAt);
        EXPECT_NEAR(schedule.nextDeadline(s.endsAt), s.waitsUntil, 1e-9);
    }
}

}  // namespace
