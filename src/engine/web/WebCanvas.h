#pragma once

#include "engine/Director.h"
#include "engine/base/Geometry.h"

// In web_canvas.js (the pixel limit in web_pixels.js).
extern "C" {
int pupcare_viewport_width();
int pupcare_viewport_height();
void pupcare_keep_canvas_whole(int width, int height);
void pupcare_limit_canvas_pixels(double pixels, double tallRatio);
double pupcare_safe_inset(int side);
}

namespace engine::WebCanvas {

// The browser's viewport in CSS pixels: the window's size in points.
inline Size viewport() {
    return {float(pupcare_viewport_width()), float(pupcare_viewport_height())};
}

// The page's safe-area insets in CSS pixels (window points).
inline SafeInsets safeInsets() {
    return {float(pupcare_safe_inset(0)), float(pupcare_safe_inset(1)), float(pupcare_safe_inset(2)),
            float(pupcare_safe_inset(3))};
}

// From now on the canvas shows the picture of this size whole in whatever viewport the page gets.
inline void keepWhole(Size points) {
    pupcare_keep_canvas_whole(int(points.width), int(points.height));
}

// The canvas, made after this, holds at most `pixels` pixels however dense the screen, and while it is
// taller than wide at most `tallRatio` pixels to a CSS pixel (web_pixels.js).
inline void limitPixels(double pixels, double tallRatio) {
    pupcare_limit_canvas_pixels(pixels, tallRatio);
}

}  // namespace engine::WebCanvas
