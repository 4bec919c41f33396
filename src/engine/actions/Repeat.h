#pragma once

#include "engine/actions/Action.h"

namespace engine {

// Runs an action a number of times in a row. Every run is started, brought to its end with update(1)
// and stopped, however many runs one update jumps over; the last run ends only with the repeat.
class Repeat : public ActionInterval {
  public:
    static Ptr<Repeat> create(Ptr<FiniteTimeAction> action, unsigned times);
    Repeat(Ptr<FiniteTimeAction> action, unsigned times);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Ptr<Action> clone() const override;

  private:
    Ptr<FiniteTimeAction> action_;
    unsigned times_;
    unsigned done_ = 0;  // runs completed
    bool running_ = false;
};

}  // namespace engine
