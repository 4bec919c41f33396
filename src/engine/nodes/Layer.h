#pragma once

#include "engine/nodes/Node.h"

namespace engine {

// A window-sized node whose bottom-left corner sits at its position; it scales and turns about its
// centre.
class Layer : public Node {
  public:
    static Ptr<Layer> create() { return make<Layer>(); }
    Layer();
};

// A layer filled with one colour.
class LayerColor : public Layer {
  public:
    static Ptr<LayerColor> create(Color4B color = {0, 0, 0, 0});
    static Ptr<LayerColor> create(Color4B color, float width, float height);
    explicit LayerColor(Color4B color = {0, 0, 0, 0});

    void draw(Renderer& renderer, const Affine& transform, float opacity) override;
};

}  // namespace engine
