#include "game/app/views/layers/GameLayer/Game/SoapGame.h"

#include "platform/GameTool.h"

namespace game {

namespace {
std::string textOf(const nlohmann::json& member, const char* key) {
    auto it = member.find(key);
    return it != member.end() && it->is_string() ? it->get<std::string>() : std::string();
}
}  // namespace

void SoapGame::setIsShowAllAttachMentFunc(engine::SkeletonAnimation* skeleton, const nlohmann::json& info,
                                          std::string_view group, bool show) {
    if (!info.is_object()) return;
    for (const auto& [key, member] : info.items()) {
        if (key == "name" || !member.is_object()) continue;
        const std::string slot = textOf(member, "SlotName");
        if (slot.find(group) == std::string::npos) continue;
        platform::GameTool::setAttachmentWithSpineSkeleton(skeleton, slot,
                                                           show ? textOf(member, "AttachName") : "nil");
    }
}

}  // namespace game
