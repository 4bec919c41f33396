/*
 * Blends from the position read at the start, so moves others make in the meantime are
 * overwritten.
 */
#include "engine/actions/MoveTo.h"

#include <cmath>

#include "engine/nodes/Node.h"

namespace engine {

void MoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}

void MoveTo::update(float t) {
    target_->setPosition({std::lerp(start_.x, end_.x, t), std::lerp(start_.y, end_.y, t)});
}

}  // namespace engine
