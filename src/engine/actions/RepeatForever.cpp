/*
 * Gives the inner action its elapsed time as a fraction of its duration and restarts it whenever a
 * run is complete.
 */
#include "engine/actions/RepeatForever.h"

#include <algorithm>

namespace engine {

Ptr<RepeatForever> RepeatForever::create(Ptr<FiniteTimeAction> action) {
    return make<RepeatForever>(std::move(action));
}

Ptr<Action> RepeatForever::clone() const {
    return create(action_->cloneFinite());
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0;
    action_->startWithTarget(target);
}

void RepeatForever::stop() {
    if (!stopped_) action_->stop();
    Action::stop();
}

void RepeatForever::step(float dt) {
    const double duration = action_->getDuration();
    elapsed_ += dt;
    do {
        if (duration > 0 && elapsed_ + FiniteTimeAction::kTimeEpsilon < duration) {
            action_->update(float(elapsed_ / duration));
            return;
        }
        action_->update(1);
        if (stopped_) return;
        action_->stop();
        action_->startWithTarget(target_);
        // With 1 s runs and 2.3 s elapsed, two runs end and the third gets 0.3. The tolerance can
        // end a run slightly early, hence the floor at zero.
        elapsed_ = std::max(0.0, elapsed_ - duration);
    } while (duration > 0);
}

}  // namespace engine
