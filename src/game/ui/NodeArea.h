#pragma once

#include <optional>

#include "engine/base/Geometry.h"

namespace engine {
class Node;
}

namespace game {

// Whether `point` (world points; the centre of `node` when absent) lies in `target`'s box, mirrored
// boxes included.
bool isInArea(const engine::Node* target, const engine::Node* node,
              std::optional<engine::Vec2> point = std::nullopt);

}  // namespace game
