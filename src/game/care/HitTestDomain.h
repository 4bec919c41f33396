#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/dog/PetNode.h"

namespace game {

// How a tool is matched against a quad's centre (window points).
enum class E_HIT_MODE {
    NORMAL,    // within 50 points of the centre, and no corner of the quad nearer
    LEFTDOWN,  // the centre left of and below the tool, under 400 points away on each axis
    LEFTUP,    // the centre left of and above the tool, under 400 points away on each axis
};

struct HitOptions {
    const PetNode::RectSet* quads = nullptr;  // the quads to test; the skeleton's `rect` when null
    E_HIT_MODE mode = E_HIT_MODE::NORMAL;
    std::vector<std::string> names;  // the slots that may be hit; every slot when empty
};

struct HitResult {
    std::vector<PetNode::RectHit> hits;  // where the tool is, whether or not anything changed
    std::optional<bool> clip;            // the show flag, when the clip overlay's slot was hit
};

}  // namespace game
