#include "engine/actions/Animate.h"

#include <algorithm>

#include "engine/nodes/Sprite.h"

namespace engine {

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    sprite_ = dynamic_cast<Sprite*>(target);
    original_ = sprite_ ? sprite_->getSpriteFrame() : nullptr;
    shown_ = -1;
}

void Animate::update(float t) {
    const auto& frames = animation_->getFrames();
    if (!sprite_ || frames.empty()) return;
    const int count = int(frames.size());
    // A frame's start counts as reached within a hair, as 18 frames of 1/60 s make 0.3 s.
    const int index = t >= 1 ? count - 1 : std::clamp(int(t * float(count) + 1e-4f), 0, count - 1);
    if (index != shown_) {
        sprite_->setSpriteFrame(frames[size_t(index)]);
        shown_ = index;
    }
    if (t >= 1 && animation_->getRestoreOriginalFrame()) {
        sprite_->setSpriteFrame(original_);
        shown_ = -1;
    }
}

}  // namespace engine
