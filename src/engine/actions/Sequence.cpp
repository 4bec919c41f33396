#include "engine/actions/Sequence.h"

namespace engine {

namespace {
float totalDuration(const std::vector<Ptr<FiniteTimeAction>>& actions) {
    float total = 0;
    for (auto& a : actions) total += a->getDuration();
    return total;
}
}  // namespace

Ptr<Sequence> Sequence::create(std::vector<Ptr<FiniteTimeAction>> actions) {
    return make<Sequence>(std::move(actions));
}

Sequence::Sequence(std::vector<Ptr<FiniteTimeAction>> actions)
    : ActionInterval(totalDuration(actions)), actions_(std::move(actions)) {
    // Summed in the same order as the duration, so the last end is exactly the duration.
    float end = 0;
    for (auto& a : actions_) ends_.push_back(end += a->getDuration());
}

Ptr<Action> Sequence::clone() const {
    std::vector<Ptr<FiniteTimeAction>> copies;
    for (auto& a : actions_) copies.push_back(a->cloneFinite());
    return create(std::move(copies));
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    current_ = 0;
    currentStarted_ = !actions_.empty();
    if (currentStarted_) actions_[0]->startWithTarget(target);
}

void Sequence::stop() {
    if (currentStarted_) actions_[current_]->stop();
    currentStarted_ = false;
    ActionInterval::stop();
}

void Sequence::update(float t) {
    const double now = double(t) * duration_;
    while (current_ < actions_.size()) {
        FiniteTimeAction* action = actions_[current_];
        if (!currentStarted_) {
            action->startWithTarget(target_);
            currentStarted_ = true;
        }
        const bool last = current_ + 1 == actions_.size();
        // Past 1 is an easing's overshoot; the end is always update(1) exactly.
        const bool reached = last ? t == 1 : now + kTimeEpsilon >= ends_[current_];
        if (!reached) {
            float duration = action->getDuration();
            if (duration > 0) action->update(float((now - (ends_[current_] - duration)) / duration));
            return;
        }
        action->update(1);
        if (isStopped()) return;  // the action stopped us (a callback removed the node)
        currentStarted_ = false;
        action->stop();
        ++current_;
    }
}

}  // namespace engine
