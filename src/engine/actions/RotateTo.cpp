/*
 * Sets the rotation outright from the angle read at the start, overwriting turns others make in
 * between.
 */
#include "engine/actions/RotateTo.h"

#include <cmath>

#include "engine/nodes/Node.h"

namespace engine {

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
}

void RotateTo::update(float t) {
    target_->setRotation(std::lerp(start_, end_, t));
}

}  // namespace engine
