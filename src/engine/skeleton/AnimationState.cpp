/*
 * Moves a play head along the current animation and re-poses the skeleton at each step. pose()
 * rebuilds the bones from the setup pose but leaves the slots as they are, so attachment switches
 * carry over from one animation to the next. Animations are held by plain pointer: they must not
 * be null and must outlive their stay here.
 */
#include "engine/skeleton/AnimationState.h"

#include <cmath>

#include "engine/skeleton/Skeleton.h"

namespace engine {

void AnimationState::setAnimation(Skeleton& skeleton, const SkeletonAnimationData* animation, bool loop) {
    queue_.clear();
    start(skeleton, {animation, loop}, 0);
}

void AnimationState::addAnimation(Skeleton& skeleton, const SkeletonAnimationData* animation, bool loop) {
    if (!current_.animation)
        start(skeleton, {animation, loop}, 0);
    else
        queue_.push_back({animation, loop});
}

bool AnimationState::isComplete() const {
    return current_.animation && !current_.loop && queue_.empty() && time_ >= current_.animation->duration;
}

void AnimationState::start(Skeleton& skeleton, Entry entry, float time) {
    current_ = entry;
    time_ = 0;
    // Nothing has fired yet: keys at 0 fire now.
    pose(skeleton, -1, 0);
    if (time > 0) update(skeleton, time);
}

void AnimationState::update(Skeleton& skeleton, float dt) {
    if (!current_.animation) return;
    float duration = current_.animation->duration;
    float last = time_;
    time_ += dt;
    if (time_ < duration) {
        pose(skeleton, last, time_);
        return;
    }
    // With a duration of 1, a head at 0.9 and a dt of 0.3, the next animation starts 0.2 in.
    // start() may lead back here, with one queue entry fewer each time.
    if (!queue_.empty()) {
        pose(skeleton, last, duration);
        float rest = time_ - duration;
        Entry next = queue_.front();
        queue_.pop_front();
        start(skeleton, next, rest);
        return;
    }
    // A looping animation of no length stops here too, which keeps a zero divisor from fmod below.
    if (!current_.loop || duration <= 0) {
        time_ = duration;
        pose(skeleton, last, duration);
        return;
    }
    // A new round: the switches of the old one's tail, then from the start again.
    pose(skeleton, last, duration);
    // Whole rounds are dropped: 2.5 over a duration of 1 resumes at 0.5.
    time_ = std::fmod(time_, duration);
    pose(skeleton, -1, time_);
}

void AnimationState::pose(Skeleton& skeleton, float lastTime, float time) {
    skeleton.setBonesToSetupPose();
    current_.animation->apply(skeleton, lastTime, time);
    skeleton.updateWorldTransform();
}

}  // namespace engine
