#include "engine/FrameSchedule.h"

#include <cmath>

namespace engine {

double FrameSchedule::nextDeadline(double now) {
    if (!started_) {
        started_ = true;
        return next_ = now + period_;
    }
    next_ += period_;
    // At most one frame runs without waiting, to get back on the ticks.
    if (next_ < now - period_) next_ += period_ * std::floor((now - next_) / period_);
    return next_;
}

}  // namespace engine
