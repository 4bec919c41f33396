#include "Canvas.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace assetgen {

namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Pixel coverage from a signed distance in pixels: a one-pixel ramp across the edge.
float coverage(float distance) {
    return std::clamp(0.5f - distance, 0.f, 1.f);
}

uint8_t toByte(float v) {
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f));
}

}  // namespace

Canvas::Canvas(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height) {}

void Canvas::blend(int x, int y, Rgba c, float cov) {
    const float a = c.a * cov;
    if (a <= 0) return;
    Rgba& d = pixels_[static_cast<size_t>(y) * width_ + x];
    d = {c.r * a + d.r * (1 - a), c.g * a + d.g * (1 - a), c.b * a + d.b * (1 - a), a + d.a * (1 - a)};
}

void Canvas::clear(int x, int y, float cov) {
    Rgba& d = pixels_[static_cast<size_t>(y) * width_ + x];
    const float keep = 1 - cov;
    d = {d.r * keep, d.g * keep, d.b * keep, d.a * keep};
}

void Canvas::paint(const Shape& shape, Placement place) {
    for (int j = 0; j < shape.rows(); ++j) {
        for (int i = 0; i < shape.cols(); ++i)
            paintCopy(shape, place, {shape.step().x * i, shape.step().y * j});
    }
}

void Canvas::paintCopy(const Shape& shape, Placement place, Point offset) {
    const float line = shape.outlineWidth();
    const Bounds b = shape.bounds();
    const float margin = line + 1.f / place.scale;
    const int x0 =
        std::max(0, static_cast<int>(std::floor(place.x + (b.x0 + offset.x - margin) * place.scale)));
    const int y0 =
        std::max(0, static_cast<int>(std::floor(place.y + (b.y0 + offset.y - margin) * place.scale)));
    const int x1 =
        std::min(width_, static_cast<int>(std::ceil(place.x + (b.x1 + offset.x + margin) * place.scale)));
    const int y1 =
        std::min(height_, static_cast<int>(std::ceil(place.y + (b.y1 + offset.y + margin) * place.scale)));
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            // Evaluate in the unmoved shape's units; distances come back in pixels.
            const Point p{(x + 0.5f - place.x) / place.scale - offset.x,
                          (y + 0.5f - place.y) / place.scale - offset.y};
            const float d = shape.distance(p) * place.scale;
            if (shape.erases()) {
                clear(x, y, coverage(d));
                continue;
            }
            if (line > 0) blend(x, y, shape.outlineColour(), coverage(d - line * place.scale));
            blend(x, y, shape.fillAt(p.y), coverage(d));
        }
    }
}

void Canvas::place(const Canvas& other, int left, int top) {
    for (int y = 0; y < other.height_; ++y) {
        for (int x = 0; x < other.width_; ++x) {
            const int cx = left + x, cy = top + y;
            if (cx < 0 || cy < 0 || cx >= width_ || cy >= height_) continue;
            pixels_[static_cast<size_t>(cy) * width_ + cx] =
                other.pixels_[static_cast<size_t>(y) * other.width_ + x];
        }
    }
}

void Canvas::blit(SDL_Surface* surface, int left, int top) {
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba) return;
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            const int cx = left + x, cy = top + y;
            if (cx < 0 || cy < 0 || cx >= width_ || cy >= height_) continue;
            const uint8_t* px = row + 4 * x;
            blend(cx, cy, {px[0] / 255.f, px[1] / 255.f, px[2] / 255.f, px[3] / 255.f}, 1.f);
        }
    }
}

bool Canvas::savePng(const std::string& path) const {
    SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32),
                   SDL_FreeSurface);
    if (!out) return false;
    for (int y = 0; y < height_; ++y) {
        auto* row = static_cast<uint8_t*>(out->pixels) + static_cast<ptrdiff_t>(y) * out->pitch;
        for (int x = 0; x < width_; ++x) {
            const Rgba& p = pixels_[static_cast<size_t>(y) * width_ + x];
            // Back from premultiplied to the straight alpha PNG stores.
            const float inv = p.a > 0 ? 1.f / p.a : 0.f;
            uint8_t* px = row + 4 * x;
            px[0] = toByte(p.r * inv);
            px[1] = toByte(p.g * inv);
            px[2] = toByte(p.b * inv);
            px[3] = toByte(p.a);
        }
    }
    return IMG_SavePNG(out.get(), path.c_str()) == 0;
}

}  // namespace assetgen
