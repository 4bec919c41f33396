#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/Picture.h"

struct SDL_Surface;

namespace engine {

// A picture decoded for drawing: its pixels, in the exact format its texture takes (so that making the
// texture is a copy), and whether every one of them is opaque (such a picture is drawn without
// blending). Decoding touches no renderer, so any thread may do it.
struct SdlPicture : PicturePixels {
    struct FreeSurface {
        void operator()(SDL_Surface* surface) const;
    };
    std::unique_ptr<SDL_Surface, FreeSurface> surface;  // null: not a picture SDL_image reads
    bool opaque = false;

    size_t bytes() const override;

    // Kept as SDL_image decodes it when `drawFormat` is 0 or the picture has a transparent pixel; an
    // opaque one is otherwise turned into `drawFormat`, the canvas's, where a copy is a plain copy. (SDL
    // blends 32-bit ARGB faster, but rounds part-transparent pixels one level apart from the decoded
    // format's blend, so a picture that blends keeps the pixels it always had.) Then in the format
    // SDL_CreateTextureFromSurface would give its texture, of the renderer's `textureFormats`.
    // Nothing for bytes that fail PngHeader::check with kMostPictureSide.
    static SdlPicture decode(const std::vector<uint8_t>& bytes, uint32_t drawFormat,
                             const std::vector<uint32_t>& textureFormats);
    // The one way bytes reach SDL_image: the surface of a PNG that passes PngHeader::check with
    // `maxSide`, as decoded; null for any other bytes.
    static std::unique_ptr<SDL_Surface, FreeSurface> read(const std::vector<uint8_t>& bytes,
                                                          uint32_t maxSide);
    // Pixels 0xAARRGGBB row by row from the top, copied: turned into `drawFormat` when opaque as above,
    // otherwise (or without a `drawFormat`) into `blendFormat`; then into the texture's format.
    static SdlPicture fromArgb(int width, int height, const uint32_t* argb, uint32_t drawFormat,
                               uint32_t blendFormat, const std::vector<uint32_t>& textureFormats);
};

}  // namespace engine
