#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/render/Texture.h"
#include "engine/skeleton/SkeletonAnimationData.h"

namespace engine {

// A skeleton file as read: shared, never changed, by every node built from it.
class SkeletonData : public Ref {
  public:
    struct Bone {
        std::string name;
        int parent = -1;  // always before the bone in `bones`
        float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
    };
    struct Slot {
        std::string name;
        int bone = -1;
        std::string attachment;  // shown in the setup pose; empty: nothing
    };
    // A textured rectangle of `size`, centred on its offset in its bone's space.
    struct Attachment {
        std::string name;
        const Texture* texture = nullptr;
        size_t page = 0;  // of `pages`
        Rect source;      // texture pixels; the turned footprint when `rotated`
        bool rotated = false;
        Size size;
        Affine local;  // maps (0,0)-(size) into the bone's space
    };
    struct Skin {
        std::string name;
        std::vector<std::vector<Attachment>> slots;  // per slot, in file order
        const Attachment* find(int slot, std::string_view attachment) const;
    };

    std::string file;
    std::vector<Bone> bones;
    std::vector<Slot> slots;  // in drawing order
    std::vector<Skin> skins;  // the first is the default skin
    std::vector<SkeletonAnimationData> animations;
    std::vector<std::string> pageFiles;  // as the atlas names them
    std::vector<Ptr<Texture>> pages;

    int findBone(std::string_view name) const;
    int findSlot(std::string_view name) const;
    const Skin* findSkin(std::string_view name) const;
    const SkeletonAnimationData* findAnimation(std::string_view name) const;
    void indexAnimations();

  private:
    std::unordered_map<std::string, size_t> animationIndex_;
};

}  // namespace engine
