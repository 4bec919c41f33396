#pragma once

#include <string>
#include <vector>

#include "game/ui/UILayerManager.h"

namespace test {

// The names of the screen stack's layers, bottom first.
inline std::vector<std::string> stackNames() {
    std::vector<std::string> out;
    for (auto& layer : game::UILayerManager::instance().getLayerList()) out.push_back(layer->getName());
    return out;
}

}  // namespace test
