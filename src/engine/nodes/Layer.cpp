#include "engine/nodes/Layer.h"

#include "engine/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/render/Renderer.h"

namespace engine {

Layer::Layer() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Director::getInstance().getWinSize());
}

Scene::Scene() {
    setAnchorPoint({0.5f, 0.5f});
    setIgnoreAnchorPointForPosition(true);
    setContentSize(Director::getInstance().getWinSize());
}

LayerColor::LayerColor(Color4B color) {
    setColor({color.r, color.g, color.b});
    setOpacity(color.a);
}

Ptr<LayerColor> LayerColor::create(Color4B color) {
    return make<LayerColor>(color);
}

Ptr<LayerColor> LayerColor::create(Color4B color, float width, float height) {
    auto layer = make<LayerColor>(color);
    layer->setContentSize({width, height});
    return layer;
}

void LayerColor::draw(Renderer& renderer, const Affine& transform, float opacity) {
    if (opacity <= 0) return;
    Color3B c = getColor();
    renderer.drawQuad(
        {nullptr, {}, false, transform, getContentSize(), {c.r, c.g, c.b, uint8_t(opacity * 255.f + 0.5f)}});
}

}  // namespace engine
