#pragma once

#include <memory>
#include <string>

#include "engine/nodes/Node.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"

namespace engine {

// A node that shows and plays a skeleton. Its origin is the skeleton's origin; slots are drawn in
// slot order. Built from a broken or missing file it shows nothing and every call is a no-op.
class SkeletonAnimation : public Node {
  public:
    // Through the engine's skeleton cache: the files are read once.
    static Ptr<SkeletonAnimation> createWithJsonFile(const std::string& jsonFile,
                                                     const std::string& atlasFile);
    // Null data: an empty node.
    explicit SkeletonAnimation(Ptr<SkeletonData> data);

    bool isValid() const { return skeleton_ != nullptr; }
    // Null for an empty node.
    Skeleton* getSkeleton() const { return skeleton_.get(); }
    const AnimationState& getState() const { return state_; }

    // False, with a log line, for an unknown name; what plays then goes on.
    bool setAnimation(const std::string& name, bool loop);
    bool addAnimation(const std::string& name, bool loop);
    bool setSkin(const std::string& name);
    // "" empties the slot. False, with a log line, for an unknown slot or attachment.
    bool setAttachment(const std::string& slotName, const std::string& attachmentName);

    // Advances the track by dt seconds; runs every frame while the node is in the scene.
    void update(float dt);

    void onEnter() override;
    void draw(Renderer& renderer, const Affine& transform, float opacity) override;

  private:
    const SkeletonAnimationData* animationNamed(const std::string& name) const;

    std::unique_ptr<Skeleton> skeleton_;
    AnimationState state_;
    Scheduler::Handle ticker_ = 0;
};

}  // namespace engine
