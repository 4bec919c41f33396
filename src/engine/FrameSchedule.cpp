#include "engine/FrameSchedule.h"

#include <cmath>

namespace engine {

double FrameSchedule::nextDeadline(double now) {
    if (!started_) {
        started_ = true;
        return next_ = now + period_;
    }
    next_ += period_;
    // Ticks missed while the frame ran are skipped, not caught up on.
    if (next_ <= now) next_ += period_ * std::floor((now - next_) / period_ + 1);
    return next_;
}

}  // namespace engine
