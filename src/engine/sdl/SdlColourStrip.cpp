#include "engine/sdl/SdlColourStrip.h"

#include <algorithm>
#include <vector>

#include "engine/sdl/SdlFillBlend.h"

namespace engine {

SdlColourStrip::~SdlColourStrip() {
    if (texture_) SDL_DestroyTexture(texture_);
}

bool SdlColourStrip::prepare(SDL_Renderer* renderer, int width, SDL_Color color) {
    const bool sameColour = color.r == color_.r && color.g == color_.g && color.b == color_.b;
    if (texture_ && width <= width_ && sameColour) return true;
    if (!texture_ || width > width_) {
        if (texture_) SDL_DestroyTexture(texture_);
        // No alpha channel: the copy blends by the alpha mod alone, SDL's quick path.
        texture_ =
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STATIC, width, kRows);
        width_ = texture_ ? width : 0;
        if (!texture_) return false;
        SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
    }
    color_ = color;
    const std::vector<Uint32> pixels(size_t(width_) * kRows,
                                     Uint32(color.r) << 16 | Uint32(color.g) << 8 | Uint32(color.b));
    SDL_UpdateTexture(texture_, nullptr, pixels.data(), width_ * int(sizeof(Uint32)));
    return true;
}

void SdlColourStrip::blend(SDL_Renderer* renderer, SDL_Surface* pixels, const SDL_FRect& rect,
                           SDL_Color color) {
    // Whole pixels, as the software renderer places a fill.
    const int x = int(rect.x), y = int(rect.y), w = std::max(int(rect.w), 1), h = std::max(int(rect.h), 1);
    if (pixels) {
        SDL_Rect clip{0, 0, pixels->w, pixels->h};
        if (SDL_RenderIsClipEnabled(renderer)) SDL_RenderGetClipRect(renderer, &clip);
        // What SDL has queued goes on the pixels first.
        SDL_RenderFlush(renderer);
        if (SdlFillBlend::blend(*pixels, {x, y, w, h}, clip, color)) return;
    }
    if (!prepare(renderer, w, color)) {
        SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
        SDL_RenderFillRectF(renderer, &rect);
        return;
    }
    SDL_SetTextureAlphaMod(texture_, color.a);
    for (int top = y; top < y + h; top += kRows) {
        const SDL_Rect source{0, 0, w, std::min(kRows, y + h - top)};
        const SDL_Rect target{x, top, source.w, source.h};
        SDL_RenderCopy(renderer, texture_, &source, &target);
    }
}

}  // namespace engine
