#pragma once

#include <string>

namespace engine {
class SkeletonAnimation;
}

namespace platform {

// The native layer's tools that the game calls directly. None calls back.
class GameTool {
  public:
    // JSON object, one member per slot that has something to show, keyed by slot name:
    // {"SlotName": slot, "AttachName": what it shows, or would show when turned on}.
    static std::string getAttachmentWithSpineSkeleton(engine::SkeletonAnimation* skeleton);
    // JSON object, one member per slot showing an attachment, keyed by slot name: {"name": slot,
    // "p1".."p4": {"x", "y"}}, the corners in the skeleton's own units in its pose of the moment.
    static std::string getRectVecWithSpineSkeleton(engine::SkeletonAnimation* skeleton);
    // "nil" empties the slot.
    static void setAttachmentWithSpineSkeleton(engine::SkeletonAnimation* skeleton,
                                               const std::string& slotName,
                                               const std::string& attachmentName);
};

}  // namespace platform
