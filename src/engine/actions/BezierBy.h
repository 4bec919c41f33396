#pragma once

#include "engine/actions/Action.h"
#include "engine/base/Geometry.h"

namespace engine {

// The two control points and the end of a cubic Bezier curve that starts at the target's position.
struct BezierConfig {
    Vec2 controlPoint1, controlPoint2, endPosition;
};

// The point at t of the cubic Bezier curve p0, p1, p2, p3.
Vec2 bezierAt(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t);

// Moves the target along a cubic Bezier curve whose points are offsets from where it starts. Like
// MoveBy it adds its progress to wherever the target is, so it composes with other movements.
class BezierBy : public ActionInterval {
  public:
    static Ptr<BezierBy> create(float duration, const BezierConfig& config) {
        return make<BezierBy>(duration, config);
    }
    BezierBy(float duration, const BezierConfig& config) : ActionInterval(duration), config_(config) {}

    void startWithTarget(Node* target) override;
    void update(float t) override;
    Ptr<Action> clone() const override { return create(duration_, config_); }

  private:
    BezierConfig config_;
    Vec2 previous_;  // the offset reached at the last update
};

}  // namespace engine
