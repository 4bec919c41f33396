#pragma once

#include "engine/actions/BezierBy.h"

namespace engine {

// Moves the target along a cubic Bezier curve from where it starts through two control points to an
// end, all in the parent's coordinates, and ends exactly at the end.
class BezierTo : public ActionInterval {
  public:
    static Ptr<BezierTo> create(float duration, const BezierConfig& config) {
        return make<BezierTo>(duration, config);
    }
    BezierTo(float duration, const BezierConfig& config) : ActionInterval(duration), config_(config) {}

    void startWithTarget(Node* target) override;
    void update(float t) override;
    Ptr<Action> clone() const override { return create(duration_, config_); }

  private:
    BezierConfig config_;
    Vec2 start_;
};

}  // namespace engine
