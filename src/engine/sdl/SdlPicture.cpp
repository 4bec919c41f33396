#include "engine/sdl/SdlPicture.h"

#include <SDL.h>
#include <SDL_image.h>

namespace engine {

namespace {

// Every pixel's alpha is 255, read from a 32-bit ARGB surface.
bool allOpaque(const SDL_Surface& argb) {
    for (int y = 0; y < argb.h; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb.pixels) + y * argb.pitch);
        for (int x = 0; x < argb.w; ++x)
            if ((row[x] >> 24) != 0xFF) return false;
    }
    return true;
}

SdlPicture forDrawing(SDL_Surface* decoded, uint32_t drawFormat) {
    SdlPicture picture;
    if (!decoded) return picture;
    if (drawFormat == 0) {
        picture.surface.reset(decoded);
        return picture;
    }
    SDL_Surface* argb = decoded->format->format == SDL_PIXELFORMAT_ARGB8888
                            ? decoded
                            : SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_ARGB8888, 0);
    picture.opaque = argb && allOpaque(*argb);
    if (!picture.opaque) {
        if (argb != decoded) SDL_FreeSurface(argb);
        picture.surface.reset(decoded);
        return picture;
    }
    if (argb != decoded) SDL_FreeSurface(decoded);
    picture.surface.reset(argb);
    if (drawFormat != SDL_PIXELFORMAT_ARGB8888) {
        if (SDL_Surface* own = SDL_ConvertSurfaceFormat(argb, drawFormat, 0)) picture.surface.reset(own);
    }
    return picture;
}

}  // namespace

void SdlPicture::FreeSurface::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

SdlPicture SdlPicture::decode(const std::vector<uint8_t>& bytes, uint32_t drawFormat) {
    if (bytes.empty()) return {};
    return forDrawing(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1), drawFormat);
}

SdlPicture SdlPicture::fromArgb(int width, int height, const uint32_t* argb, uint32_t drawFormat) {
    SDL_Surface* copy = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!copy) return {};
    for (int y = 0; y < height; ++y)
        SDL_memcpy(static_cast<Uint8*>(copy->pixels) + y * copy->pitch, argb + size_t(y) * size_t(width),
                   size_t(width) * sizeof(uint32_t));
    return forDrawing(copy, drawFormat);
}

}  // namespace engine
