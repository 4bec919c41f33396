#pragma once

#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/base/Geometry.h"

namespace engine {
class Node;
}

namespace layout {

// A picture a child needs to see whole (the clock, the mirror, the tub, the dog), on the window.
struct NamedProp {
    std::string name;
    engine::Rect box;
};

// What the check sees of one screen: the window, its safe insets and the named props on it.
struct Frame {
    std::string screen, proportion;
    engine::Size window;
    engine::SafeInsets insets;
    std::vector<NamedProp> props;
};

// One fault: what is wrong, and the one or two nodes it is about.
struct Fault {
    std::string screen, proportion, what, first, second;
};
std::string describe(const Fault& fault);

// Checks the running scene as it stands: every touchable node (an enabled menu item, a care-game icon,
// a held button; itself and its ancestors visible) inside the window less its safe insets, no two
// touchable nodes overlapping (one inside the other is one button), no text over a touchable node or
// another text, and no touchable node over a named prop.
std::vector<Fault> check(const engine::Node& root, const Frame& frame);

// The window rectangle a node's content box covers (for trees that rotate nothing).
engine::Rect onWindow(const engine::Node& node);

}  // namespace layout
