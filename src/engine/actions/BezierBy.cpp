/*
 * Moves the target by the difference between successive points of a curve that starts at zero.
 */
#include "engine/actions/BezierBy.h"

#include "engine/nodes/Node.h"

namespace engine {

Vec2 bezierAt(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t) {
    const float u = 1 - t;
    // The weights sum to 1: t = 0 gives p0 and t = 1 gives p3.
    return p0 * (u * u * u) + p1 * (3 * t * u * u) + p2 * (3 * t * t * u) + p3 * (t * t * t);
}

void BezierBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    previous_ = {};
}

void BezierBy::update(float t) {
    Vec2 offset = bezierAt({}, config_.controlPoint1, config_.controlPoint2, config_.endPosition, t);
    target_->setPosition(target_->getPosition() + (offset - previous_));
    previous_ = offset;
}

}  // namespace engine
