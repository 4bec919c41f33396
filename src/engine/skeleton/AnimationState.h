#pragma once

#include <deque>

#include "engine/skeleton/SkeletonAnimationData.h"

namespace engine {

class Skeleton;

// The one track of a skeleton: the animation playing and those queued after it. A queued animation
// starts when the one before it ends (for a looping one, at the end of its current round); an
// animation played once and followed by nothing holds its last frame.
class AnimationState {
  public:
    // Replaces what plays and forgets the queue; poses the skeleton at the start.
    void setAnimation(Skeleton& skeleton, const SkeletonAnimationData* animation, bool loop);
    // Plays at once when nothing plays.
    void addAnimation(Skeleton& skeleton, const SkeletonAnimationData* animation, bool loop);
    void update(Skeleton& skeleton, float dt);

    const SkeletonAnimationData* getCurrent() const { return current_.animation; }
    bool isLooping() const { return current_.loop; }
    float getTime() const { return time_; }
    size_t getQueueLength() const { return queue_.size(); }
    // An animation played once has reached its end and nothing follows.
    bool isComplete() const;

  private:
    struct Entry {
        const SkeletonAnimationData* animation = nullptr;
        bool loop = false;
    };
    void start(Skeleton& skeleton, Entry entry, float time);
    void pose(Skeleton& skeleton, float lastTime, float time);

    Entry current_;
    std::deque<Entry> queue_;
    float time_ = 0;
};

}  // namespace engine
