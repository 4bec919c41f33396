/*
 * Works out an animation's effect at one moment. Bone values follow from `time` alone and are set
 * from the setup pose; channels without keys keep what the caller left there. Slots change through
 * events in a time range instead, so a skipped range loses its switches.
 */
#include "engine/skeleton/SkeletonAnimationData.h"

#include <algorithm>

#include "engine/skeleton/Skeleton.h"

namespace engine {

namespace {
// The timeline's value at `time`: held before the first and after the last key.
SkeletonAnimationData::Key sample(const std::vector<SkeletonAnimationData::Key>& keys, float time) {
    // Finds the first key after `time`, so of several keys at the same time the last one counts
    // from then on.
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const SkeletonAnimationData::Key& k) { return t < k.time; });
    // Needs at least one key; apply() skips empty timelines.
    if (next == keys.begin()) return *next;
    const SkeletonAnimationData::Key& from = *(next - 1);
    if (next == keys.end() || from.curve == SkeletonAnimationData::Curve::Stepped) return from;
    float span = next->time - from.time;
    // Keys of 10 at time 1 and 30 at time 3 give f = 0.25 and a value of 15 at time 1.5.
    float f = span > 0 ? (time - from.time) / span : 1;
    return {time, from.x + (next->x - from.x) * f, from.y + (next->y - from.y) * f, from.curve};
}
}  // namespace

void SkeletonAnimationData::apply(Skeleton& skeleton, float lastTime, float time) const {
    for (const auto& timeline : bones) {
        if (timeline.keys.empty()) continue;
        Key k = sample(timeline.keys, time);
        Skeleton::Bone& bone = skeleton.getBones()[timeline.bone];
        const auto& setup = *bone.data;
        switch (timeline.kind) {
            case BoneTimeline::Kind::Rotate:
                bone.rotation = setup.rotation + k.x;
                break;
            case BoneTimeline::Kind::Translate:
                bone.x = setup.x + k.x;
                bone.y = setup.y + k.y;
                break;
            case BoneTimeline::Kind::Scale:
                // Scale keys multiply, so 1 is their neutral value.
                bone.scaleX = setup.scaleX * k.x;
                bone.scaleY = setup.scaleY * k.y;
                break;
        }
    }
    for (const auto& timeline : slots)
        for (const auto& key : timeline.keys)
            if (key.time > lastTime && key.time <= time)
                skeleton.setAttachment(timeline.slot, key.attachment);
}

}  // namespace engine
