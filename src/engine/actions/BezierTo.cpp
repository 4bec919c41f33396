/*
 * Puts the target on the curve outright at each update, overwriting any position others have set
 * since the last one.
 */
#include "engine/actions/BezierTo.h"

#include "engine/nodes/Node.h"

namespace engine {

void BezierTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}

void BezierTo::update(float t) {
    target_->setPosition(
        bezierAt(start_, config_.controlPoint1, config_.controlPoint2, config_.endPosition, t));
}

}  // namespace engine
