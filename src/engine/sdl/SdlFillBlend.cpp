#include "engine/sdl/SdlFillBlend.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace engine::SdlFillBlend {

namespace {

constexpr int kPixels = 4;  // a vector's
constexpr int kBytes = kPixels * 4;
using Bytes = uint8_t __attribute__((vector_size(kBytes)));
using Lanes = uint16_t __attribute__((vector_size(kBytes * 2)));

// Four pixels' bytes each taken `d + ((c - d) * a mod 2^16 >> 8)`, kept to 8 bits: what SDL's blend of an
// opaque picture under an alpha mod does to each channel, `a` being 0 for the byte that is no colour.
// Then that byte takes the format's alpha bits, as SDL's blend sets them.
Bytes blended(Bytes d, const Lanes& colour, const Lanes& alpha, Bytes alphaBits) {
    const Lanes wide = __builtin_convertvector(d, Lanes);
    return __builtin_convertvector(Lanes(wide + (((colour - wide) * alpha) >> 8)), Bytes) | alphaBits;
}

// The same 4-byte pixel in each of a vector's places (given by reference: a vector of 32 bytes passed by
// value would take a calling convention of its own).
template <class V>
void repeat(Uint32 pixel, V& v) {
    for (int i = 0; i < kBytes; ++i) v[i] = uint8_t(pixel >> (8 * (i % 4)));
}

}  // namespace

bool blend(SDL_Surface& pixels, const SDL_Rect& rect, const SDL_Rect& clip, SDL_Color color) {
    const SDL_PixelFormat& f = *pixels.format;
    // The canvases SDL blends a strip onto two pixels at a time (XRGB, ARGB), with the rounding matched
    // here; it blends others another way.
    if (f.BytesPerPixel != 4 || f.Rmask != 0xFF0000 || f.Gmask != 0xFF00 || f.Bmask != 0xFF) return false;
    // The vectors' bytes are taken from pixel values lowest first, as a little-endian machine stores them.
    if (SDL_BYTEORDER != SDL_LIL_ENDIAN) return false;
    SDL_Rect area{};
    const SDL_Rect surface{0, 0, pixels.w, pixels.h};
    if (!SDL_IntersectRect(&rect, &clip, &area) || !SDL_IntersectRect(&area, &surface, &area)) return true;

    Lanes colour{}, alpha{};
    Bytes alphaBits{};
    repeat(SDL_MapRGB(&f, color.r, color.g, color.b), colour);
    repeat((f.Rmask | f.Gmask | f.Bmask) / 0xFF * color.a, alpha);
    repeat(f.Amask, alphaBits);
    if (SDL_MUSTLOCK(&pixels)) SDL_LockSurface(&pixels);
    // `n` bytes at `p`: a whole vector's in the loop, where the copies become plain loads and stores,
    // and the row's last few pixels copied out and back.
    auto blendAt = [&](uint8_t* p, size_t n) {
        Bytes d{};
        std::memcpy(&d, p, n);
        d = blended(d, colour, alpha, alphaBits);
        std::memcpy(p, &d, n);
    };
    const size_t bytes = size_t(area.w) * 4;
    for (int y = area.y; y < area.y + area.h; ++y) {
        auto* row =
            static_cast<uint8_t*>(pixels.pixels) + size_t(y) * size_t(pixels.pitch) + size_t(area.x) * 4;
        size_t at = 0;
        for (; at + kBytes <= bytes; at += kBytes) blendAt(row + at, kBytes);
        if (at < bytes) blendAt(row + at, bytes - at);
    }
    if (SDL_MUSTLOCK(&pixels)) SDL_UnlockSurface(&pixels);
    return true;
}

}  // namespace engine::SdlFillBlend
