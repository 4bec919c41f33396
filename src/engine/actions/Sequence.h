#pragma once

#include <vector>

#include "engine/actions/Action.h"

namespace engine {

// Runs its actions one after another. However far one update jumps, every action it passes is
// started, brought to its end with update(1) and stopped before the next one starts, so callbacks
// inside fire once each and in order. The last action ends only with the sequence, which lets an
// easing around the sequence overshoot it.
class Sequence : public ActionInterval {
  public:
    static Ptr<Sequence> create(std::vector<Ptr<FiniteTimeAction>> actions);
    explicit Sequence(std::vector<Ptr<FiniteTimeAction>> actions);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Ptr<Action> clone() const override;

  private:
    std::vector<Ptr<FiniteTimeAction>> actions_;
    std::vector<float> ends_;  // when each action ends, in seconds from the start
    size_t current_ = 0;
    bool currentStarted_ = false;
};

}  // namespace engine
