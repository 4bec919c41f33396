#pragma once

#include <string>
#include <vector>

namespace engine {

class Skeleton;

// A named, timed change of a skeleton's pose: bone keys relative to the setup pose, and attachment
// switches that fire when the play head passes them.
class SkeletonAnimationData {
  public:
    enum class Curve { Linear, Stepped };
    // A value at a time; `curve` says how it leads to the next key. Rotate keys use `x` alone.
    struct Key {
        float time = 0;
        float x = 0, y = 0;
        Curve curve = Curve::Linear;
    };
    struct BoneTimeline {
        enum class Kind { Rotate, Translate, Scale };
        int bone = -1;
        Kind kind = Kind::Rotate;
        std::vector<Key> keys;  // by time
    };
    struct AttachmentKey {
        float time = 0;
        std::string attachment;  // empty: the slot shows nothing
    };
    struct SlotTimeline {
        int slot = -1;
        std::vector<AttachmentKey> keys;  // by time
    };

    std::string name;
    float duration = 0;
    std::vector<BoneTimeline> bones;
    std::vector<SlotTimeline> slots;

    // Poses the bones for `time` over the setup pose and fires the attachment switches in
    // (lastTime, time]; a lastTime below 0 also fires those at 0.
    void apply(Skeleton& skeleton, float lastTime, float time) const;
};

}  // namespace engine
