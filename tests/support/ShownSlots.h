#pragma once

#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/skeleton/SkeletonAnimation.h"
#include "platform/GameTool.h"

namespace test {

// The slots of an attachment group that the skeleton shows now, as the native layer sees them.
inline std::set<std::string> shownSlots(engine::SkeletonAnimation* skeleton, const std::string& group) {
    const auto rect = nlohmann::json::parse(platform::GameTool::getRectVecWithSpineSkeleton(skeleton));
    std::set<std::string> slots;
    for (const auto& [key, quad] : rect.items())
        if (key.find(group) != std::string::npos) slots.insert(key);
    return slots;
}

}  // namespace test
