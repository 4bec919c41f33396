#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

// The ticks that carry a browser frame's time. The game's time keeps to the wall clock however slow
// the frames come (a timed care game must not stretch on a slow tablet): a long frame is cut into
// equal steps no longer than the longest tick the game is built for, and only a stall beyond
// kMaxCatchUp (a hidden tab, a debugger) is dropped.
struct FrameSteps {
    static constexpr double kMaxStep = 1.0 / 15;
    static constexpr double kMaxCatchUp = 0.5;

    int count = 1;
    float each = 0;

    static FrameSteps of(double seconds) {
        const double kept = std::clamp(seconds, 0.0, kMaxCatchUp);
        const int count = std::max(1, int(std::ceil(kept / kMaxStep - 1e-9)));
        return {count, float(kept / count)};
    }
};

}  // namespace engine
