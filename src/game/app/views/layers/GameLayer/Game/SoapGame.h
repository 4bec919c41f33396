#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {
class SkeletonAnimation;
}

namespace game {

class SoapGame {
  public:
    // Shows (each slot's AttachName) or empties every slot of `info` whose SlotName holds `group`; an
    // empty group is every slot. Members called "name" are no slots.
    static void setIsShowAllAttachMentFunc(engine::SkeletonAnimation* skeleton, const nlohmann::json& info,
                                           std::string_view group, bool show);
};

}  // namespace game
