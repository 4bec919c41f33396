#include "engine/actions/FadeTo.h"

#include <algorithm>
#include <cmath>

#include "engine/nodes/Node.h"

namespace engine {

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getOpacity();
}

void FadeTo::update(float t) {
    // Easings may overshoot: keep the value an opacity.
    float value = std::lerp(float(start_), float(end_), t);
    target_->setOpacity(uint8_t(std::clamp(std::lround(value), 0L, 255L)));
}

}  // namespace engine
