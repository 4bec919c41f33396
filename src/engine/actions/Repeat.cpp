/*
 * Turns its own t into a number of runs and drives the inner action through each run that is due.
 * The flag running_ is true while the inner action is started and not yet stopped, so stop knows
 * whether to pass the call on.
 */
#include "engine/actions/Repeat.h"

namespace engine {

Ptr<Repeat> Repeat::create(Ptr<FiniteTimeAction> action, unsigned times) {
    return make<Repeat>(std::move(action), times);
}

// The base is initialised first, so the duration is read before the pointer is moved away.
Repeat::Repeat(Ptr<FiniteTimeAction> action, unsigned times)
    : ActionInterval(action->getDuration() * float(times)), action_(std::move(action)), times_(times) {}

Ptr<Action> Repeat::clone() const {
    return create(action_->cloneFinite(), times_);
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    done_ = 0;
    running_ = times_ > 0;
    if (running_) action_->startWithTarget(target);
}

void Repeat::stop() {
    if (running_) action_->stop();
    running_ = false;
    ActionInterval::stop();
}

void Repeat::update(float t) {
    // In runs: 2.5 is halfway through the third.
    const double runs = double(t) * times_;
    const double eps = action_->getDuration() > 0 ? kTimeEpsilon / action_->getDuration() : 0;
    while (running_) {
        const bool last = done_ + 1 == times_;
        // Past 1 is an easing's overshoot; the end is always update(1) exactly.
        const bool reached = last ? t == 1 : runs + eps >= done_ + 1;
        if (!reached) {
            // With runs at 2.5 and two done, the inner action gets 0.5.
            if (action_->getDuration() > 0) action_->update(float(runs - done_));
            return;
        }
        action_->update(1);
        // If the inner action stopped this repeat, stop has already reached it.
        if (isStopped()) return;
        running_ = false;
        action_->stop();
        if (++done_ < times_) {
            action_->startWithTarget(target_);
            running_ = true;
        }
    }
}

}  // namespace engine
