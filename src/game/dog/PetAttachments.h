#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

namespace engine {
class SkeletonAnimation;
}

namespace game {

// Shows (each slot's AttachName) or empties every slot of `info` whose SlotName holds `group`; an empty
// group is every slot. Members called "name" are no slots.
void showAttachmentGroup(engine::SkeletonAnimation* skeleton, const nlohmann::json& info,
                         std::string_view group, bool show);

}  // namespace game
