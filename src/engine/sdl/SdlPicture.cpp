#include "engine/sdl/SdlPicture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <string>

#include "engine/render/PngHeader.h"

namespace engine {

namespace {

using Surface = std::unique_ptr<SDL_Surface, SdlPicture::FreeSurface>;

// Every pixel's alpha is 255, read from a 32-bit surface whose alpha is the top byte (ARGB or ABGR).
bool allOpaque(const SDL_Surface& argb) {
    for (int y = 0; y < argb.h; ++y) {
        // Rows are pitch bytes apart, which can be more than w * 4, so each row's start is
        // computed afresh.
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb.pixels) + y * argb.pitch);
        for (int x = 0; x < argb.w; ++x)
            if ((row[x] >> 24) != 0xFF) return false;
    }
    return true;
}

// `surface` in `format` (0: as it is).
Surface inFormat(Surface surface, uint32_t format) {
    if (!surface || format == 0 || surface->format->format == format) return surface;
    return Surface(SDL_ConvertSurfaceFormat(surface.get(), format, 0));
}

// SDL_CreateTextureFromSurface's choice of the texture's format among the renderer's, and its copy of
// the pixels into it (a conversion where the formats differ or a colour key becomes alpha), made here so
// that creating the texture is a plain copy.
Surface inTextureFormat(Surface surface, const std::vector<uint32_t>& formats) {
    if (formats.empty()) return surface;
    const SDL_PixelFormat& own = *surface->format;
    const bool key = SDL_HasColorKey(surface.get());
    bool alpha = own.Amask != 0 || key;
    if (own.palette)
        alpha = alpha || std::any_of(own.palette->colors, own.palette->colors + own.palette->ncolors,
                                     [](const SDL_Color& c) { return c.a != SDL_ALPHA_OPAQUE; });
    auto offered = [&formats](uint32_t format) {
        return std::find(formats.begin(), formats.end(), format) != formats.end();
    };
    uint32_t format = SDL_PIXELFORMAT_UNKNOWN;
    if (own.Amask == 0 && key) {
        if (own.format == SDL_PIXELFORMAT_RGB888 && offered(SDL_PIXELFORMAT_ARGB8888))
            format = SDL_PIXELFORMAT_ARGB8888;
        else if (own.format == SDL_PIXELFORMAT_BGR888 && offered(SDL_PIXELFORMAT_ABGR8888))
            format = SDL_PIXELFORMAT_ABGR8888;
    } else if (offered(own.format)) {
        format = own.format;
    }
    if (format == SDL_PIXELFORMAT_UNKNOWN) {
        format = formats.front();
        for (uint32_t f : formats)
            if (!SDL_ISPIXELFORMAT_FOURCC(f) && bool(SDL_ISPIXELFORMAT_ALPHA(f)) == alpha) {
                format = f;
                break;
            }
    }
    if (format == own.format && !(own.Amask != 0 && key)) return surface;
    return Surface(SDL_ConvertSurfaceFormat(surface.get(), format, 0));
}

// Opaque into `drawFormat`; otherwise, or with no `drawFormat`, in `blendFormat` (0: as decoded); then
// in its texture's format.
SdlPicture forDrawing(SDL_Surface* decoded, uint32_t drawFormat, uint32_t blendFormat,
                      const std::vector<uint32_t>& textureFormats) {
    SdlPicture picture;
    Surface surface(decoded);
    if (!surface) return picture;
    if (drawFormat != 0) {
        const SDL_PixelFormat& own = *surface->format;
        const bool plain = !own.palette && !SDL_HasColorKey(surface.get());
        if (plain && own.Amask == 0) {
            picture.opaque = true;
        } else if (plain && own.BytesPerPixel == 4 && own.Amask == 0xFF000000) {
            // A PNG's RGBA as decoded: read in place, copied only into the format it is drawn in.
            picture.opaque = allOpaque(*surface);
        } else {
            Surface argb(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
            picture.opaque = argb && allOpaque(*argb);
            if (picture.opaque) surface = std::move(argb);
        }
        if (picture.opaque) surface = inFormat(std::move(surface), drawFormat);
    }
    if (!picture.opaque) surface = inFormat(std::move(surface), blendFormat);
    if (surface) surface = inTextureFormat(std::move(surface), textureFormats);
    picture.surface = std::move(surface);
    return picture;
}

}  // namespace

void SdlPicture::FreeSurface::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

size_t SdlPicture::bytes() const {
    return surface ? size_t(surface->h) * size_t(surface->pitch) : 0;
}

// SDL keeps a thread's error text in storage it frees only for threads it made itself: a worker or a
// download thread that saw a decode fail would leave it behind when it ends.
struct ThreadStorageRelease {
    ~ThreadStorageRelease() { SDL_TLSCleanup(); }
};

Surface SdlPicture::read(const std::vector<uint8_t>& bytes, uint32_t maxSide) {
    static thread_local ThreadStorageRelease release;
    (void)release;
    std::string fault;
    if (!PngHeader::check(bytes, maxSide, fault)) return nullptr;
    return Surface(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1));
}

SdlPicture SdlPicture::decode(const std::vector<uint8_t>& bytes, uint32_t drawFormat,
                              const std::vector<uint32_t>& textureFormats) {
    return forDrawing(read(bytes, kMostPictureSide).release(), drawFormat, 0, textureFormats);
}

SdlPicture SdlPicture::fromArgb(int width, int height, const uint32_t* argb, uint32_t drawFormat,
                                uint32_t blendFormat, const std::vector<uint32_t>& textureFormats) {
    SDL_Surface* copy = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!copy) return {};
    for (int y = 0; y < height; ++y)
        SDL_memcpy(static_cast<Uint8*>(copy->pixels) + y * copy->pitch, argb + size_t(y) * size_t(width),
                   size_t(width) * sizeof(uint32_t));
    return forDrawing(copy, drawFormat, blendFormat, textureFormats);
}

}  // namespace engine
