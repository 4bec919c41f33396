#include "game/dog/PetAttachments.h"

#include "engine/files/JsonFields.h"
#include "platform/GameTool.h"

namespace game {

void showAttachmentGroup(engine::SkeletonAnimation* skeleton, const nlohmann::json& info,
                         std::string_view group, bool show) {
    if (!info.is_object()) return;
    for (const auto& [key, member] : info.items()) {
        if (key == "name" || !member.is_object()) continue;
        const std::string slot = engine::jsonfields::textOrEmpty(member, "SlotName");
        if (slot.find(group) == std::string::npos) continue;
        platform::GameTool::setAttachmentWithSpineSkeleton(
            skeleton, slot, show ? engine::jsonfields::textOrEmpty(member, "AttachName") : "nil");
    }
}

}  // namespace game
