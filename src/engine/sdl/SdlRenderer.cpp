#include "engine/sdl/SdlRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <typeinfo>

#include "engine/sdl/SdlCanvas.h"
#include "engine/sdl/SdlTexture.h"

namespace engine {

namespace {
constexpr float kHalfTurn = std::numbers::pi_v<float>;

SDL_Color toSdl(Color4B c) {
    return {c.r, c.g, c.b, c.a};
}
}  // namespace

SdlRenderer::SdlRenderer(std::shared_ptr<SdlCanvas> canvas, bool shortcuts)
    : canvas_(std::move(canvas)), list_(shortcuts, !canvas_->softwarePixels()) {
    white_ = SDL_CreateTexture(canvas_->renderer(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1);
    const Uint32 pixel = 0xFFFFFFFF;
    SDL_UpdateTexture(white_, nullptr, &pixel, sizeof pixel);
    SDL_SetTextureBlendMode(white_, SDL_BLENDMODE_BLEND);
    // Solid rectangles are fills; they blend as the white texture does.
    SDL_SetRenderDrawBlendMode(canvas_->renderer(), SDL_BLENDMODE_BLEND);
    beginFrame();
}

SdlRenderer::~SdlRenderer() {
    SDL_DestroyTexture(white_);
}

void SdlRenderer::beginFrame() {
    const SdlLetterbox box = canvas_->letterbox();
    toPixels_ = {box.scale, 0, 0, -box.scale, box.x, box.y + box.design.height * box.scale};
    // The clear fills the bars too; what lies outside the picture (a layer sliding in) stays out of them.
    const Size picture = box.pictureSize();
    clip_ = {int(std::lround(box.x)), int(std::lround(box.y)), int(std::lround(picture.width)),
             int(std::lround(picture.height))};
    SDL_RenderSetClipRect(canvas_->renderer(), &clip_);
    list_.begin(clip_);
}

void SdlRenderer::endFrame() {
    const Size pixels = canvas_->sizeInPixels();
    drawn_ = list_.drawAndClear(canvas_->renderer(), canvas_->softwarePixels(), int(pixels.width),
                                int(pixels.height), toSdl(canvas_->background()), canvas_->changes());
}

void SdlRenderer::present() {
    // A frame like the one shown leaves the window as it is: nothing to copy to the screen.
    if (drawn_) SDL_RenderPresent(canvas_->renderer());
}

// Drawn as a rectangle along its x side, a skewed quad's far corners move by its y side's length times
// the sine of half the angle that side is off square. A turn's rounding error is no skew.
float SdlRenderer::cornerShift(const Affine& m, float height) {
    const float lenX = std::hypot(m.a, m.b), lenY = std::hypot(m.c, m.d);
    if (lenX == 0 || lenY == 0) return 0;
    const float offSquareSine = std::fabs(m.a * m.c + m.b * m.d) / (lenX * lenY);
    if (offSquareSine <= 1e-4f) return 0;
    return lenY * height * std::sin(std::asin(std::min(1.f, offSquareSine)) / 2);
}

SDL_Texture* SdlRenderer::sdlTextureOf(const Texture* texture, bool& opaque) const {
    opaque = false;
    if (!texture) return white_;
    // SdlTexture has no kinds of its own: comparing the type is exact and cheaper than a dynamic cast.
    if (typeid(*texture) != typeid(SdlTexture)) return nullptr;
    auto* sdl = static_cast<const SdlTexture*>(texture);
    opaque = sdl->isOpaque();
    return sdl->sdlTexture();
}

void SdlRenderer::drawQuad(const Quad& quad) {
    bool opaque = false;
    SDL_Texture* texture = sdlTextureOf(quad.texture, opaque);
    if (!texture || quad.color.a == 0) return;
    const float w = quad.size.width, h = quad.size.height;
    if (w <= 0 || h <= 0) return;

    // Maps the picture as stored (x right, y down, spanning w x h, or h x w when the sheet holds it turned
    // clockwise) to canvas pixels.
    const Affine pictureToQuad{1, 0, 0, -1, 0, h};
    Affine m = toPixels_ * quad.transform * pictureToQuad;
    float dw = w, dh = h;
    if (quad.sourceRotated) {
        m = m * Affine{0, -1, 1, 0, 0, h};
        dw = h, dh = w;
    }

    SDL_Rect source{0, 0, 1, 1};
    if (quad.texture)
        source = {int(std::lround(quad.source.origin.x)), int(std::lround(quad.source.origin.y)),
                  int(std::lround(quad.source.size.width)), int(std::lround(quad.source.size.height))};

    // Upright, mirrored or turned half round (most sprites): no square roots, no skew.
    const bool square = m.b == 0 && m.c == 0;
    const float lenX = square ? std::fabs(m.a) : std::hypot(m.a, m.b);
    const float lenY = square ? std::fabs(m.d) : std::hypot(m.c, m.d);
    const float det = m.a * m.d - m.b * m.c;
    if (lenX == 0 || lenY == 0 || det == 0) return;

    if (square || cornerShift(m, dh) <= skewTolerance_) {
        const bool flipped = det < 0;
        const float angle = square    ? ((flipped ? -m.a : m.a) < 0 ? kHalfTurn : 0)
                            : flipped ? std::atan2(-m.b, -m.a)
                                      : std::atan2(m.b, m.a);
        const Vec2 centre = m.apply({dw / 2, dh / 2});
        const SDL_FRect target{centre.x - lenX * dw / 2, centre.y - lenY * dh / 2, lenX * dw, lenY * dh};
        // Plain colour: a fill gives the pixels the stretched white texture would, and the software
        // renderer fills nearly three times faster (a screen-wide dimming layer: 3.6 ms, 1.3 ms filled).
        // Under a pixel wide a stretch draws nothing, where a fill would draw one.
        if (!quad.texture && angle == 0 && !flipped && target.w >= 1 && target.h >= 1) {
            list_.fill(target, toSdl(quad.color));
            return;
        }
        list_.copy(
            {texture, source, target, angle * 180.0 / std::numbers::pi, flipped, toSdl(quad.color), opaque});
        return;
    }

    // Skewed: two textured triangles.
    int tw = 1, th = 1;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    const Vec2 corners[4] = {{0, 0}, {dw, 0}, {dw, dh}, {0, dh}};
    const Vec2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    SDL_Vertex vertices[4];
    for (int i = 0; i < 4; ++i) {
        Vec2 p = m.apply(corners[i]);
        vertices[i] = {
            {p.x, p.y},
            toSdl(quad.color),
            {(source.x + uv[i].x * source.w) / float(tw), (source.y + uv[i].y * source.h) / float(th)}};
    }
    static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
    list_.geometry(texture, vertices, 4, kIndices, 6);
}

}  // namespace engine
