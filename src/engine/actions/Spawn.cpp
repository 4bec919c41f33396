/*
 * Gives each running action its own fraction of the shared time, in list order, on every update.
 * The flags in running_ mark the actions started and not yet stopped, so that neither update nor
 * stop ends one a second time.
 */
#include "engine/actions/Spawn.h"

#include <algorithm>

namespace engine {

namespace {
float longestDuration(const std::vector<Ptr<FiniteTimeAction>>& actions) {
    float longest = 0;
    for (auto& a : actions) longest = std::max(longest, a->getDuration());
    return longest;
}
}  // namespace

Ptr<Spawn> Spawn::create(std::vector<Ptr<FiniteTimeAction>> actions) {
    return make<Spawn>(std::move(actions));
}

// The durations are read before the vector is moved, and running_ is sized from the member, which
// is declared ahead of it.
Spawn::Spawn(std::vector<Ptr<FiniteTimeAction>> actions)
    : ActionInterval(longestDuration(actions)), actions_(std::move(actions)), running_(actions_.size()) {}

Ptr<Action> Spawn::clone() const {
    std::vector<Ptr<FiniteTimeAction>> copies;
    for (auto& a : actions_) copies.push_back(a->cloneFinite());
    return create(std::move(copies));
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    for (size_t i = 0; i < actions_.size(); ++i) {
        actions_[i]->startWithTarget(target);
        running_[i] = true;
    }
}

void Spawn::stop() {
    for (size_t i = 0; i < actions_.size(); ++i) {
        if (running_[i]) actions_[i]->stop();
        running_[i] = false;
    }
    ActionInterval::stop();
}

void Spawn::update(float t) {
    const double now = double(t) * duration_;
    for (size_t i = 0; i < actions_.size(); ++i) {
        if (!running_[i]) continue;
        FiniteTimeAction* action = actions_[i];
        const float duration = action->getDuration();
        // Past 1 is an easing's overshoot; the end is always update(1) exactly.
        const bool reached = duration < duration_ ? now + kTimeEpsilon >= duration : t == 1;
        if (!reached) {
            // In a 2 s spawn at t = 0.25, a 1 s action gets 0.5. The check keeps zero out of the
            // division.
            if (duration > 0) action->update(float(now / duration));
        } else {
            action->update(1);
            // If the action stopped the spawn, stop has already reached every running action.
            if (isStopped()) return;
            running_[i] = false;
            action->stop();
        }
        if (isStopped()) return;
    }
}

}  // namespace engine
