/*
 * Adds to the target's rotation the part of the angle between the last t and this one.
 */
#include "engine/actions/RotateBy.h"

#include "engine/nodes/Node.h"

namespace engine {

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    previous_ = 0;
}

void RotateBy::update(float t) {
    target_->setRotation(target_->getRotation() + degrees_ * (t - previous_));
    previous_ = t;
}

}  // namespace engine
