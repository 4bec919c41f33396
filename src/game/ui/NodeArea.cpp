/*
 * Tests a world point in the target's own space, so the target's position, scale and rotation are
 * already allowed for.
 */
#include "game/ui/NodeArea.h"

#include <cmath>

#include "engine/nodes/Node.h"

namespace game {

bool isInArea(const engine::Node* target, const engine::Node* node, std::optional<engine::Vec2> point) {
    if (!target || !node) return false;
    const engine::Size size = node->getContentSize();
    const engine::Vec2 world = point ? *point : node->convertToWorldSpace({size.width / 2, size.height / 2});
    const engine::Vec2 local = target->convertToNodeSpace(world);
    const engine::Size box = target->getContentSize();
    // A negative size counts by its magnitude: -80 by 50 is tested as 80 by 50.
    return engine::Rect(0, 0, std::abs(box.width), std::abs(box.height)).containsPoint(local);
}

}  // namespace game
