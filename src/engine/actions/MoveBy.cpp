/*
 * Adds to the target's position the share of the offset that falls due since the last update.
 */
#include "engine/actions/MoveBy.h"

#include "engine/nodes/Node.h"

namespace engine {

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    previous_ = 0;
}

void MoveBy::update(float t) {
    target_->setPosition(target_->getPosition() + delta_ * (t - previous_));
    previous_ = t;
}

}  // namespace engine
