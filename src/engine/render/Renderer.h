#pragma once

#include <cstdint>

#include "engine/base/Geometry.h"

namespace engine {

class Texture;

// A rectangular piece of a texture placed in the window: turned, scaled, mirrored or skewed.
struct Quad {
    const Texture* texture = nullptr;  // null: a solid colour
    Rect source;                       // texture pixels, origin top-left as images are stored
    bool sourceRotated = false;        // stored turned 90 degrees clockwise in a sheet
    Affine transform;                  // maps the rectangle (0,0)-(size) to window points
    Size size;
    Color4B color;
};

// What a backend draws with. Nodes hand it rectangles (sprites, pictures, colour layers, skeleton
// attachments), however transformed; backends pick the cheapest way to draw that looks the same.
class Renderer {
  public:
    virtual ~Renderer() = default;
    virtual void beginFrame() {}
    // The frame's drawing is complete (a backend may draw it all only now).
    virtual void endFrame() {}
    // Shows the finished frame.
    virtual void present() {}
    virtual void drawQuad(const Quad& quad) = 0;
};

}  // namespace engine
