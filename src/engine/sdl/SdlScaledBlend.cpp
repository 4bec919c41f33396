#include "engine/sdl/SdlScaledBlend.h"

#include <algorithm>

namespace engine {

namespace {
// The copies kept at once, so that a screen of many scaled pictures holds little beside its textures.
constexpr size_t kMostKeptBytes = 2u << 20;
}  // namespace

SdlScaledBlend::~SdlScaledBlend() {
    for (Scratch& s : scratches_)
        if (s.texture) SDL_DestroyTexture(s.texture);
    for (auto& [key, kept] : kept_)
        if (kept.copy) SDL_DestroyTexture(kept.copy);
}

bool SdlScaledBlend::software(SDL_Renderer* renderer) {
    if (software_ < 0) {
        SDL_RendererInfo info{};
        software_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) &&
                    (info.flags & SDL_RENDERER_TARGETTEXTURE);
    }
    return software_ != 0;
}

SDL_Texture* SdlScaledBlend::scratch(SDL_Renderer* renderer, Uint32 format, int width, int height) {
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

void SdlScaledBlend::scale(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect& source,
                           SDL_Texture* into, const SDL_Rect& size) {
    SDL_SetRenderTarget(renderer, into);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    SDL_RenderCopy(renderer, texture, &source, &size);
    SDL_SetRenderTarget(renderer, nullptr);
}

SDL_Texture* SdlScaledBlend::kept(SDL_Renderer* renderer, SDL_Texture* texture, Uint32 format,
                                  const SDL_Rect& source, const SDL_Rect& size, bool turned) {
    // SDL's textures are made zeroed: a texture without a stamp has never been seen here.
    auto stamp = reinterpret_cast<uintptr_t>(SDL_GetTextureUserData(texture));
    if (stamp == 0) {
        stamp = ++stamps_;
        SDL_SetTextureUserData(texture, reinterpret_cast<void*>(stamp));
    }
    const Key key{texture, stamp, source.x, source.y, source.w, source.h, size.w, size.h, turned};
    auto [it, first] = kept_.try_emplace(key, Kept{nullptr, frame_});
    Kept& k = it->second;
    if (first) return nullptr;
    const bool again = k.frame + 1 == frame_;
    k.frame = frame_;
    if (k.copy || !again) return k.copy;
    size_t bytes = 0;
    for (const auto& [other, kept] : kept_)
        if (kept.copy) bytes += size_t(std::get<6>(other)) * size_t(std::get<7>(other)) * 4;
    if (bytes + size_t(size.w) * size_t(size.h) * 4 > kMostKeptBytes) return nullptr;
    k.copy = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_TARGET, size.w, size.h);
    if (k.copy) scale(renderer, texture, source, k.copy, size);
    return k.copy;
}

void SdlScaledBlend::endFrame() {
    for (auto it = kept_.begin(); it != kept_.end();) {
        if (it->second.frame == frame_) {
            ++it;
            continue;
        }
        if (it->second.copy) SDL_DestroyTexture(it->second.copy);
        it = kept_.erase(it);
    }
    ++frame_;
}

bool SdlScaledBlend::blend(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect& source,
                           const SDL_FRect& target, SDL_Color color) {
    // The software renderer's whole pixels.
    const SDL_Rect size{0, 0, int(target.w), int(target.h)};
    if (size.w == source.w && size.h == source.h) return false;
    if (size.w <= 0 || size.h <= 0 || size.w > kMostSide || size.h > kMostSide) return false;
    Uint32 format = 0;
    if (!software(renderer) || SDL_QueryTexture(texture, &format, nullptr, nullptr, nullptr) != 0)
        return false;
    SDL_Texture* scaled = kept(renderer, texture, format, source, size, false);
    if (!scaled) {
        scaled = scratch(renderer, format, size.w, size.h);
        if (!scaled) return false;
        scale(renderer, texture, source, scaled, size);
    }
    SDL_SetTextureColorMod(scaled, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(scaled, color.a);
    SDL_SetTextureBlendMode(scaled, SDL_BLENDMODE_BLEND);
    const SDL_FRect placed{target.x, target.y, float(size.w), float(size.h)};
    SDL_RenderCopyF(renderer, scaled, &size, &placed);
    return true;
}

bool SdlScaledBlend::turn(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect& source,
                          const SDL_FRect& target, double angle, bool flipped, SDL_Color color) {
    const SDL_Rect size{0, 0, int(target.w), int(target.h)};
    if (size.w <= 0 || size.h <= 0 || size.w > kMostSide || size.h > kMostSide) return false;
    Uint32 format = 0;
    int w = 0, h = 0;
    if (!software(renderer) || SDL_QueryTexture(texture, &format, nullptr, &w, &h) != 0) return false;
    // SDL turns a whole 32-bit picture with alpha at its own size as it is: it makes no copy to keep.
    const bool whole =
        source.x == 0 && source.y == 0 && source.w == w && source.h == h && size.w == w && size.h == h;
    const bool turnable = SDL_BITSPERPIXEL(format) == 32 &&
                          SDL_PIXELLAYOUT(format) == SDL_PACKEDLAYOUT_8888 && SDL_ISPIXELFORMAT_ALPHA(format);
    if (whole && turnable) return false;
    SDL_Texture* copy = kept(renderer, texture, SDL_PIXELFORMAT_ARGB8888, source, size, true);
    if (!copy) return false;
    SDL_SetTextureColorMod(copy, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(copy, color.a);
    SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
    SDL_RenderCopyExF(renderer, copy, &size, &target, angle, nullptr,
                      flipped ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
    return true;
}

}  // namespace engine
