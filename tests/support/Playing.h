#pragma once

#include <string>

#include "engine/skeleton/SkeletonAnimation.h"

namespace test {

// The name of the animation the skeleton plays now; empty when it plays none or there is none.
inline std::string playing(const engine::SkeletonAnimation* skeleton) {
    const auto* current = skeleton ? skeleton->getState().getCurrent() : nullptr;
    return current ? current->name : "";
}

}  // namespace test
