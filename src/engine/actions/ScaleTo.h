#pragma once

#include "engine/actions/Action.h"

namespace engine {

// Scales the target from its scale at the start to a scale per axis, ending exactly there.
class ScaleTo : public ActionInterval {
  public:
    static Ptr<ScaleTo> create(float duration, float scale) { return make<ScaleTo>(duration, scale, scale); }
    static Ptr<ScaleTo> create(float duration, float scaleX, float scaleY) {
        return make<ScaleTo>(duration, scaleX, scaleY);
    }
    ScaleTo(float duration, float scaleX, float scaleY)
        : ActionInterval(duration), endX_(scaleX), endY_(scaleY) {}

    void startWithTarget(Node* target) override;
    void update(float t) override;
    Ptr<Action> clone() const override { return create(duration_, endX_, endY_); }

  private:
    float startX_ = 1, startY_ = 1;
    float endX_, endY_;
};

}  // namespace engine
