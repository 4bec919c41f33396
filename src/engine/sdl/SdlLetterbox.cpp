/*
 * Scales the design rectangle uniformly onto the canvas, and maps canvas points back.
 */
#include "engine/sdl/SdlLetterbox.h"

#include <algorithm>

namespace engine {

SdlLetterbox SdlLetterbox::fit(Size design, Size pixels) {
    SdlLetterbox box{design};
    if (design.width <= 0 || design.height <= 0 || pixels.width <= 0 || pixels.height <= 0) return box;
    // The smaller ratio keeps both axes inside: 400x300 on 1000x600 takes min(2.5, 2) = 2, leaving
    // x = 100, y = 0.
    box.scale = std::min(pixels.width / design.width, pixels.height / design.height);
    box.x = (pixels.width - design.width * box.scale) / 2;
    box.y = (pixels.height - design.height * box.scale) / 2;
    return box;
}

Vec2 SdlLetterbox::toDesign(float px, float py) const {
    return {(px - x) / scale, design.height - (py - y) / scale};
}

}  // namespace engine
