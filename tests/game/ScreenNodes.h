#pragma once

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Director.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/TextureCache.h"
#include "support/GameHarness.h"

namespace test {

// The child of `parent` showing the picture `file`, or null.
inline engine::Sprite* pictureOf(engine::Node* parent, const std::string& file) {
    engine::Texture* texture = engine::Director::getInstance().getTextureCache().getTextureForKey(file);
    for (auto& child : parent->getChildren())
        if (auto* sprite = dynamic_cast<engine::Sprite*>(child.get());
            sprite && texture && sprite->getTexture() == texture)
            return sprite;
    return nullptr;
}

// A tap on the middle of the node, wherever the tree puts it.
inline void tapCentre(GameHarness& h, engine::Node* node) {
    engine::Size s = node->getContentSize();
    engine::Vec2 at = node->convertToWorldSpace({s.width / 2, s.height / 2});
    h.tap(at.x, at.y);
}

// The window rectangle a node covers (for trees that rotate nothing).
inline engine::Rect onWindow(const engine::Node* node) {
    const engine::Size s = node->getContentSize();
    const engine::Vec2 a = node->convertToWorldSpace({0, 0});
    const engine::Vec2 b = node->convertToWorldSpace({s.width, s.height});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

// Half a point of rounding allowed: whether `r` lies inside `window`, and whether two rectangles overlap.
inline constexpr float kRectSlack = 0.5f;
inline bool insideWindow(const engine::Rect& r, engine::Size window) {
    return r.minX() >= -kRectSlack && r.minY() >= -kRectSlack && r.maxX() <= window.width + kRectSlack &&
           r.maxY() <= window.height + kRectSlack;
}
inline bool overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.minX() + kRectSlack < b.maxX() && b.minX() + kRectSlack < a.maxX() &&
           a.minY() + kRectSlack < b.maxY() && b.minY() + kRectSlack < a.maxY();
}

// The window rectangle a picture covers together with its children (a background widened at its sides).
inline engine::Rect onWindowWithChildren(const engine::Node* node) {
    engine::Rect r = onWindow(node);
    for (auto& child : node->getChildren()) {
        const engine::Rect c = onWindow(child.get());
        const float x0 = std::min(r.minX(), c.minX()), y0 = std::min(r.minY(), c.minY());
        r = {x0, y0, std::max(r.maxX(), c.maxX()) - x0, std::max(r.maxY(), c.maxY()) - y0};
    }
    return r;
}

// The window proportions every screen is composed for: 4:3, 16:10, 16:9, a phone's 19.5:9 and 21:9.
inline constexpr engine::Size kWindows[] = {{1024, 768}, {1152, 720}, {1280, 720}, {1560, 720}, {1680, 720}};

}  // namespace test
