/*
 * Blends each axis from the scale read at the start, so scale changes others make in between are
 * overwritten.
 */
#include "engine/actions/ScaleTo.h"

#include <cmath>

#include "engine/nodes/Node.h"

namespace engine {

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}

void ScaleTo::update(float t) {
    target_->setScale(std::lerp(startX_, endX_, t), std::lerp(startY_, endY_, t));
}

}  // namespace engine
