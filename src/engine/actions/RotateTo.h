#pragma once

#include "engine/actions/Action.h"

namespace engine {

// Turns the target from its rotation at the start to an angle in degrees, ending exactly there. It
// turns through the plain difference of the two angles: from 0 to 270 is three quarters clockwise.
class RotateTo : public ActionInterval {
  public:
    static Ptr<RotateTo> create(float duration, float degrees) { return make<RotateTo>(duration, degrees); }
    RotateTo(float duration, float degrees) : ActionInterval(duration), end_(degrees) {}

    void startWithTarget(Node* target) override;
    void update(float t) override;
    Ptr<Action> clone() const override { return create(duration_, end_); }

  private:
    float start_ = 0, end_;
};

}  // namespace engine
