#pragma once

#include "engine/actions/Action.h"

namespace engine {

// Multiplies the target's scale by a factor per axis. The change is added to the scale step by step,
// so it composes with other scalings of the same node.
class ScaleBy : public ActionInterval {
  public:
    static Ptr<ScaleBy> create(float duration, float factor) {
        return make<ScaleBy>(duration, factor, factor);
    }
    static Ptr<ScaleBy> create(float duration, float factorX, float factorY) {
        return make<ScaleBy>(duration, factorX, factorY);
    }
    ScaleBy(float duration, float factorX, float factorY)
        : ActionInterval(duration), factorX_(factorX), factorY_(factorY) {}

    void startWithTarget(Node* target) override;
    void update(float t) override;
    Ptr<Action> clone() const override { return create(duration_, factorX_, factorY_); }

  private:
    float factorX_, factorY_;
    float deltaX_ = 0, deltaY_ = 0;  // the whole change, fixed at the start
    float previous_ = 0;             // the t of the last update
};

}  // namespace engine
