#pragma once

#include "engine/actions/Action.h"

namespace engine {

// Turns the target by an angle in degrees, clockwise when positive. The turn is added step by step,
// so it composes with other rotations of the same node.
class RotateBy : public ActionInterval {
  public:
    static Ptr<RotateBy> create(float duration, float degrees) { return make<RotateBy>(duration, degrees); }
    RotateBy(float duration, float degrees) : ActionInterval(duration), degrees_(degrees) {}

    void startWithTarget(Node* target) override;
    void update(float t) override;
    Ptr<Action> clone() const override { return create(duration_, degrees_); }

  private:
    float degrees_;
    float previous_ = 0;  // the t of the last update
};

}  // namespace engine
