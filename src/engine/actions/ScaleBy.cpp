/*
 * Adds a change worked out at the start, in shares.
 */
#include "engine/actions/ScaleBy.h"

#include "engine/nodes/Node.h"

namespace engine {

void ScaleBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // From scale 2 with factor 1.5 the change is 2 * 0.5 = 1, ending at 3.
    deltaX_ = target->getScaleX() * (factorX_ - 1);
    deltaY_ = target->getScaleY() * (factorY_ - 1);
    previous_ = 0;
}

void ScaleBy::update(float t) {
    const float dt = t - previous_;
    target_->setScale(target_->getScaleX() + deltaX_ * dt, target_->getScaleY() + deltaY_ * dt);
    previous_ = t;
}

}  // namespace engine
