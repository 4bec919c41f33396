/*
 * Walks a node tree once and sorts what is on show into two flat lists, touchable nodes and texts,
 * each entry holding its window rectangle and a name for the report. check() then compares the
 * entries pair by pair, and the touchable ones also against the safe area and the named props, and
 * returns the faults in the order it finds them. The lists hold plain node pointers, so the tree
 * must not change while check() runs. Nothing is kept between calls.
 */
#include "layout/LayoutCheck.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <typeinfo>

#include "engine/nodes/Label.h"
#include "engine/nodes/MenuItem.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/Texture.h"
#include "game/parents/GateButton.h"
#include "game/ui/GameIcon.h"

namespace layout {

namespace {

// Half a point of rounding, and a little more for two pictures that only touch.
constexpr float kSlack = 1;

struct Seen {
    const engine::Node* node;
    engine::Rect box;
    std::string name;
};

// The boxes must share more than kSlack on both axes. With one box spanning 0 to 100, a neighbour
// starting at 99 does not count (99 + 1 is not below 100), but one starting at 98 does.
bool overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.minX() + kSlack < b.maxX() && b.minX() + kSlack < a.maxX() && a.minY() + kSlack < b.maxY() &&
           b.minY() + kSlack < a.maxY();
}

// Starts at the parent, so a node is not its own ancestor.
bool isAncestor(const engine::Node* a, const engine::Node* b) {
    for (const engine::Node* n = b->getParent(); n; n = n->getParent())
        if (n == a) return true;
    return false;
}
bool related(const Seen& a, const Seen& b) {
    return isAncestor(a.node, b.node) || isAncestor(b.node, a.node);
}

// The first picture at or under the node, to name it by.
std::string pictureUnder(const engine::Node& node) {
    if (auto* sprite = dynamic_cast<const engine::Sprite*>(&node))
        if (sprite->getTexture() && !sprite->getTexture()->getPath().empty()) {
            const std::string& path = sprite->getTexture()->getPath();
            // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, so the whole path
            // is kept.
            return path.substr(path.find_last_of('/') + 1);
        }
    for (auto& child : node.getChildren())
        if (std::string found = pictureUnder(*child); !found.empty()) return found;
    return {};
}

// The box goes into the name because several nodes may show the same picture; the position tells
// them apart in the report.
std::string nameOf(const engine::Node& node, const engine::Rect& box) {
    std::ostringstream out;
    if (auto* label = dynamic_cast<const engine::Label*>(&node))
        out << "text \"" << label->getString().substr(0, 24) << "\"";
    else if (std::string picture = pictureUnder(node); !picture.empty())
        out << picture;
    else
        out << (node.getName().empty() ? "a node" : node.getName());
    out << " at " << std::lround(box.minX()) << "," << std::lround(box.minY()) << " "
        << std::lround(box.size.width) << "x" << std::lround(box.size.height);
    return out.str();
}

bool isTouchable(const engine::Node& node) {
    if (auto* item = dynamic_cast<const engine::MenuItem*>(&node)) return item->isEnabled();
    return dynamic_cast<const game::GameIcon*>(&node) || dynamic_cast<const game::GateButton*>(&node);
}

void collect(const engine::Node& node, engine::Size window, std::vector<Seen>& touchable,
             std::vector<Seen>& texts) {
    // Returning here drops the whole subtree, which is how a hidden parent hides its children from
    // the check.
    if (!node.isVisible()) return;
    const engine::Rect box = onWindow(node);
    // Wholly off the window (a list slid away during a game) is not shown, so not a fault.
    const bool shown = overlap(box, {0, 0, window.width, window.height});
    if (box.size.width > 0 && box.size.height > 0 && shown) {
        // A node lands in one list at most: a label that is itself touchable is not also listed as
        // a text.
        if (isTouchable(node))
            touchable.push_back({&node, box, nameOf(node, box)});
        else if (auto* label = dynamic_cast<const engine::Label*>(&node);
                 label && !label->getString().empty())
            texts.push_back({&node, box, nameOf(node, box)});
    }
    // Runs even when this node's own box was empty or off the window, since its children may still
    // be on show.
    for (auto& child : node.getChildren()) collect(*child, window, touchable, texts);
}

}  // namespace

engine::Rect onWindow(const engine::Node& node) {
    const engine::Size s = node.getContentSize();
    const engine::Vec2 a = node.convertToWorldSpace({0, 0});
    const engine::Vec2 b = node.convertToWorldSpace({s.width, s.height});
    // Under a mirroring scale the far corner comes out left of or below the near one: corners at x
    // 300 and 200 give x 200 and width 100, not a negative width.
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

std::string describe(const Fault& f) {
    std::string line = f.screen + ", " + f.proportion + ": " + f.what + ": " + f.first;
    if (!f.second.empty()) line += " and " + f.second;
    return line;
}

std::vector<Fault> check(const engine::Node& root, const Frame& frame) {
    std::vector<Seen> touchable, texts;
    collect(root, frame.window, touchable, texts);
    std::vector<Fault> faults;
    auto fault = [&](const char* what, const std::string& a, const std::string& b = {}) {
        faults.push_back({frame.screen, frame.proportion, what, a, b});
    };
    const engine::SafeInsets& in = frame.insets;
    // Insets of 47 left and right on a window 1560 wide leave x 47 to 1513, a width of 1466.
    const engine::Rect safe{in.left, in.bottom, frame.window.width - in.left - in.right,
                            frame.window.height - in.bottom - in.top};
    for (size_t i = 0; i < touchable.size(); ++i) {
        const Seen& a = touchable[i];
        if (a.box.minX() < safe.minX() - kSlack || a.box.minY() < safe.minY() - kSlack ||
            a.box.maxX() > safe.maxX() + kSlack || a.box.maxY() > safe.maxY() + kSlack)
            fault("outside the safe area", a.name);
        // Starting at i + 1 reports each pair once and spares a node from being compared with
        // itself.
        for (size_t j = i + 1; j < touchable.size(); ++j)
            if (overlap(a.box, touchable[j].box) && !related(a, touchable[j]))
                fault("touchable nodes overlap", a.name, touchable[j].name);
        for (const NamedProp& prop : frame.props)
            if (overlap(a.box, prop.box)) fault("a button covers a named prop", a.name, "the " + prop.name);
    }
    for (size_t i = 0; i < texts.size(); ++i) {
        // A label inside a button is that button's caption, so related() lets it pass.
        for (const Seen& t : touchable)
            if (overlap(texts[i].box, t.box) && !related(texts[i], t))
                fault("text over a button", texts[i].name, t.name);
        for (size_t j = i + 1; j < texts.size(); ++j)
            if (overlap(texts[i].box, texts[j].box)) fault("text over text", texts[i].name, texts[j].name);
    }
    return faults;
}

}  // namespace layout
