#pragma once

#include "engine/base/Geometry.h"

namespace engine {

// Where the picture laid out at the design size sits on a canvas of another size: scaled to fit whole
// (nothing cut off), centred, the rest of the canvas left to bars. Drawing and touches go through the
// same transform, so a point drawn under a finger is the point the finger touches.
struct SdlLetterbox {
    Size design;         // points the engine lays out in
    float scale = 1;     // canvas pixels per design point
    float x = 0, y = 0;  // top-left corner of the picture on the canvas, in pixels

    static SdlLetterbox fit(Size design, Size pixels);
    // A canvas pixel (origin top-left, y down) as a design point (origin bottom-left, y up).
    Vec2 toDesign(float px, float py) const;
    // The picture's size on the canvas, in pixels.
    Size pictureSize() const { return {design.width * scale, design.height * scale}; }
};

}  // namespace engine
