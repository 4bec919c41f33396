#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

// An armature description (docs/armature-format.md): bones that each show one sprite frame, and
// animations that key every bone's full pose. Shared by every armature built from it.
class ArmatureData : public Ref {
  public:
    struct Pose {
        float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, opacity = 255;
        std::string frame;  // empty: the bone shows nothing
    };
    struct Bone {
        std::string name;
        int parent = -1;  // always before the bone
        int z = 0;
        Pose setup;
    };
    // A key's pose is complete: what it leaves out is the bone's setup pose; its frame, when left out,
    // is the previous key's.
    struct Key {
        float time = 0;
        Pose pose;
        bool stepped = false;  // hold this pose until the next key
    };
    struct Track {
        int bone = -1;
        std::vector<Key> keys;  // by time
    };
    struct Animation {
        std::string name;
        float duration = 0;
        std::vector<Track> tracks;
    };

    std::string name;
    std::vector<Bone> bones;
    std::vector<Animation> animations;  // in file order

    // Null, with one log line naming the file and the fault, for a missing or broken file.
    static Ptr<ArmatureData> read(const std::string& file);
    int findBone(std::string_view name) const;
    const Animation* findAnimation(std::string_view name) const;
};

}  // namespace engine
