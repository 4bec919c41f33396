#pragma once

#include "engine/actions/Action.h"

namespace engine {

// Runs an action again and again until it is stopped (by tag, or with its node). Each run is brought
// to its end with update(1) before the next starts; time left over from one run goes to the next, so
// the runs keep their rhythm whatever the frame times. An action without duration runs once a frame.
class RepeatForever : public Action {
  public:
    static Ptr<RepeatForever> create(Ptr<FiniteTimeAction> action);
    explicit RepeatForever(Ptr<FiniteTimeAction> action) : action_(std::move(action)) {}

    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override { return false; }
    Ptr<Action> clone() const override;

  private:
    Ptr<FiniteTimeAction> action_;
    double elapsed_ = 0;  // within the current run
};

}  // namespace engine
