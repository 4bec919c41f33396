/*
 * Switches skeleton slots by text found anywhere in their names; an empty attachment name clears a
 * slot, and slots missing from `info` stay untouched.
 */
#include "game/dog/PetAttachments.h"

#include "platform/GameTool.h"

namespace game {

void showAttachmentGroup(engine::SkeletonAnimation* skeleton, const platform::SlotAttachments& info,
                         std::string_view group, bool show) {
    for (const auto& [slot, attachment] : info)
        if (slot.find(group) != std::string::npos)
            platform::GameTool::setAttachmentWithSpineSkeleton(skeleton, slot, show ? attachment : "");
}

}  // namespace game
