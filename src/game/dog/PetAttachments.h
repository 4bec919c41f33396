#pragma once

#include <string_view>

#include "platform/GameTool.h"

namespace engine {
class SkeletonAnimation;
}

namespace game {

// Shows (with the attachment `info` names for it) or empties every slot of `info` whose name holds
// `group`; an empty group is every slot.
void showAttachmentGroup(engine::SkeletonAnimation* skeleton, const platform::SlotAttachments& info,
                         std::string_view group, bool show);

}  // namespace game
