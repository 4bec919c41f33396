#include "engine/sdl/SdlScaledBlend.h"

#include <algorithm>

namespace engine {

SdlScaledBlend::~SdlScaledBlend() {
    if (scratch_) SDL_DestroyTexture(scratch_);
}

bool SdlScaledBlend::prepare(SDL_Renderer* renderer, int width, int height) {
    if (software_ < 0) {
        SDL_RendererInfo info{};
        software_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) &&
                    (info.flags & SDL_RENDERER_TARGETTEXTURE);
    }
    if (!software_) return false;
    if (scratch_ && width <= width_ && height <= height_) return true;
    if (scratch_) SDL_DestroyTexture(scratch_);
    width_ = std::max(width, width_), height_ = std::max(height, height_);
    scratch_ =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width_, height_);
    if (!scratch_) {
        width_ = height_ = 0;
        return false;
    }
    SDL_SetTextureBlendMode(scratch_, SDL_BLENDMODE_BLEND);
    return true;
}

bool SdlScaledBlend::blend(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect& source,
                           const SDL_FRect& target, SDL_Color color) {
    // The software renderer's whole pixels.
    const SDL_Rect size{0, 0, int(target.w), int(target.h)};
    if (size.w == source.w && size.h == source.h) return false;
    if (size.w <= 0 || size.h <= 0 || size.w > kMostSide || size.h > kMostSide) return false;
    if (!prepare(renderer, size.w, size.h)) return false;

    SDL_SetRenderTarget(renderer, scratch_);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    SDL_RenderCopy(renderer, texture, &source, &size);
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_SetTextureColorMod(scratch_, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(scratch_, color.a);
    const SDL_FRect placed{target.x, target.y, float(size.w), float(size.h)};
    SDL_RenderCopyF(renderer, scratch_, &size, &placed);
    return true;
}

}  // namespace engine
