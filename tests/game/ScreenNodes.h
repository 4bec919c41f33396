#pragma once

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

}  // namespace test
