#pragma once

#include <set>
#include <string>

#include "engine/skeleton/SkeletonAnimation.h"
#include "platform/GameTool.h"

namespace test {

// The slots of an attachment group that the skeleton shows now, as the native layer sees them.
inline std::set<std::string> shownSlots(engine::SkeletonAnimation* skeleton, const std::string& group) {
    std::set<std::string> slots;
    for (const auto& [key, quad] : platform::GameTool::getRectVecWithSpineSkeleton(skeleton))
        if (key.find(group) != std::string::npos) slots.insert(key);
    return slots;
}

}  // namespace test
