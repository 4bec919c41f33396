#pragma once

#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {

// One pose of a skeleton file: bone values, their transforms in skeleton space, and what each slot
// shows. Cheap to make: it copies the setup pose and looks up the setup attachments.
class Skeleton {
  public:
    struct Bone {
        const SkeletonData::Bone* data;
        float x, y, rotation, scaleX, scaleY;
        Affine world;  // bone space to skeleton space
    };
    struct Slot {
        const SkeletonData::Slot* data;
        const SkeletonData::Attachment* attachment = nullptr;
    };

    explicit Skeleton(Ptr<SkeletonData> data);

    const SkeletonData& getData() const { return *data_; }
    std::vector<Bone>& getBones() { return bones_; }
    const std::vector<Bone>& getBones() const { return bones_; }
    const std::vector<Slot>& getSlots() const { return slots_; }
    const SkeletonData::Skin* getSkin() const { return skin_; }

    void setBonesToSetupPose();
    void updateWorldTransform();

    // A named skin first, then the default skin. False for an unknown skin, which changes nothing.
    bool setSkin(std::string_view name);
    // What the slot would show under that name, or null.
    const SkeletonData::Attachment* findAttachment(int slot, std::string_view name) const;
    // An empty name empties the slot. False, changing nothing, for an unknown slot or attachment.
    bool setAttachment(int slot, std::string_view name);

  private:
    Ptr<SkeletonData> data_;
    std::vector<Bone> bones_;
    std::vector<Slot> slots_;
    const SkeletonData::Skin* skin_ = nullptr;  // null: the default skin alone
};

}  // namespace engine
