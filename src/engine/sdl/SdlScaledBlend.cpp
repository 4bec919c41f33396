#include "engine/sdl/SdlScaledBlend.h"

#include <algorithm>

namespace engine {

SdlScaledBlend::~SdlScaledBlend() {
    for (Scratch& s : scratches_)
        if (s.texture) SDL_DestroyTexture(s.texture);
}

SDL_Texture* SdlScaledBlend::scratch(SDL_Renderer* renderer, Uint32 format, int width, int height) {
    if (software_ < 0) {
        SDL_RendererInfo info{};
        software_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) &&
                    (info.flags & SDL_RENDERER_TARGETTEXTURE);
    }
    if (!software_) return nullptr;
    auto it = std::find_if(scratches_.begin(), scratches_.end(),
                           [format](const Scratch& s) { return s.format == format; });
    if (it == scratches_.end()) it = scratches_.insert(scratches_.end(), {format, nullptr, 0, 0});
    Scratch& s = *it;
    if (s.texture && width <= s.width && height <= s.height) return s.texture;
    if (s.texture) SDL_DestroyTexture(s.texture);
    s.width = std::max(width, s.width), s.height = std::max(height, s.height);
    s.texture = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_TARGET, s.width, s.height);
    if (!s.texture) {
        s.width = s.height = 0;
        return nullptr;
    }
    SDL_SetTextureBlendMode(s.texture, SDL_BLENDMODE_BLEND);
    return s.texture;
}

bool SdlScaledBlend::blend(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect& source,
                           const SDL_FRect& target, SDL_Color color) {
    // The software renderer's whole pixels.
    const SDL_Rect size{0, 0, int(target.w), int(target.h)};
    if (size.w == source.w && size.h == source.h) return false;
    if (size.w <= 0 || size.h <= 0 || size.w > kMostSide || size.h > kMostSide) return false;
    Uint32 format = 0;
    if (SDL_QueryTexture(texture, &format, nullptr, nullptr, nullptr) != 0) return false;
    SDL_Texture* scratch = this->scratch(renderer, format, size.w, size.h);
    if (!scratch) return false;

    SDL_SetRenderTarget(renderer, scratch);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    SDL_RenderCopy(renderer, texture, &source, &size);
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_SetTextureColorMod(scratch, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(scratch, color.a);
    const SDL_FRect placed{target.x, target.y, float(size.w), float(size.h)};
    SDL_RenderCopyF(renderer, scratch, &size, &placed);
    return true;
}

}  // namespace engine
