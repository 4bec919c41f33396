/*
 * Connects the engine's picture, text and screen calls to SDL. Encoded bytes are decoded into an
 * SdlPicture, in formats chosen once by the constructor, and an SdlTextureUpload turns that into a
 * texture, either whole through textureOf or in steps through makeTexture. Pixels made in code,
 * such as the placeholder's, join the same path after fromArgb. In the other direction, readPixels
 * copies the canvas into memory and savePng writes that copy out.
 */
#include "engine/sdl/SdlBackend.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>

#include "engine/base/Log.h"
#include "engine/render/PngHeader.h"
#include "engine/sdl/SdlCanvas.h"
#include "engine/sdl/SdlTexture.h"
#include "engine/sdl/SdlTextureUpload.h"

namespace engine {

namespace {
// Placeholder look: magenta and black squares, impossible to mistake for art.
constexpr int kCheckerCell = 8;
constexpr Uint32 kCheckerA = 0xFFFF00FF, kCheckerB = 0xFF000000;
}  // namespace

// Flips y, since rows are stored from the top: with height 10, y = 0 reads row 9. Points outside
// give transparent black. Alpha is the top byte, so 0xFF102030 yields red 0x10, green 0x20, blue
// 0x30 and alpha 0xFF.
Color4B SdlBackend::Pixels::at(int x, int y) const {
    int row = height - 1 - y;
    if (x < 0 || x >= width || row < 0 || row >= height) return {0, 0, 0, 0};
    uint32_t p = argb[size_t(row) * size_t(width) + size_t(x)];
    return {uint8_t(p >> 16), uint8_t(p >> 8), uint8_t(p), uint8_t(p >> 24)};
}

SdlBackend::SdlBackend(std::shared_ptr<SdlCanvas> canvas, std::unique_ptr<AudioEngine> audio, bool shortcuts)
    : canvas_(canvas),
      drawFormat_(shortcuts ? canvas->pixelFormat() : 0),
      audio_(std::move(audio)),
      renderer_(canvas, shortcuts),
      text_(canvas) {
    // IMG_Init returns the set of formats that are ready, so the PNG bit itself is tested. A
    // failure is logged and construction goes on.
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) Log::print("SDL_image: ", IMG_GetError());
    // Copied out because info is local; the list stays empty if the query fails.
    if (SDL_RendererInfo info; SDL_GetRendererInfo(canvas->renderer(), &info) == 0)
        textureFormats_.assign(info.texture_formats, info.texture_formats + info.num_texture_formats);
}

SdlBackend::~SdlBackend() {
    IMG_Quit();
}

Ptr<Texture> SdlBackend::loadTexture(const std::string& path, const std::vector<uint8_t>& bytes) {
    return textureOf(std::make_shared<SdlPicture>(SdlPicture::decode(bytes, drawFormat_, textureFormats_)),
                     path);
}

Ptr<Texture> SdlBackend::textureOf(std::shared_ptr<const SdlPicture> picture, const std::string& path) {
    SdlTextureUpload upload(canvas_, std::move(picture), path);
    // SIZE_MAX asks for all the work in one step, so a texture made at once and one spread over
    // frames come from the same upload code.
    upload.step(SIZE_MAX);
    return upload.texture();
}

bool SdlBackend::decodePicture(const std::vector<uint8_t>& bytes, Picture& out) const {
    // Decoded as loadTexture decodes, so that a picture read ahead or downloaded draws the same pixels
    // as one loaded from its file.
    auto picture = std::make_shared<SdlPicture>(SdlPicture::decode(bytes, drawFormat_, textureFormats_));
    if (!picture->surface) return false;
    // Braces evaluate left to right, so both sizes are read before picture is moved from. On
    // failure out is left untouched.
    out = {picture->surface->w, picture->surface->h, std::move(picture)};
    return true;
}

namespace {
// The SDL pixels of a picture of that size that this backend decoded; null for any other.
std::shared_ptr<const SdlPicture> sdlPixels(const Picture& picture) {
    // Picture carries its pixels as a general type, so the cast rejects those of another kind. The
    // size must match as well, because callers budget by the Picture's own width and height.
    auto pixels = std::dynamic_pointer_cast<const SdlPicture>(picture.pixels);
    if (!pixels || !pixels->surface || pixels->surface->w != picture.width ||
        pixels->surface->h != picture.height)
        return nullptr;
    return pixels;
}
}  // namespace

Ptr<Texture> SdlBackend::createTexture(const Picture& picture, const std::string& path) {
    auto pixels = sdlPixels(picture);
    return pixels ? textureOf(std::move(pixels), path) : nullptr;
}

std::unique_ptr<TextureMaking> SdlBackend::makeTexture(const Picture& picture, const std::string& path) {
    auto pixels = sdlPixels(picture);
    // An undrawable picture gives a making that is already done and holds null, so the caller sees
    // failure through texture() and needs no separate case.
    if (!pixels) return std::make_unique<MadeTexture>(nullptr);
    return std::make_unique<SdlTextureUpload>(canvas_, std::move(pixels), path);
}

Ptr<Texture> SdlBackend::createPlaceholderTexture(int width, int height) {
    // Sides are raised to at least 1, so the createTexture call below never meets its null case.
    width = std::max(1, width), height = std::max(1, height);
    std::vector<uint32_t> pixels(size_t(width) * size_t(height));
    // The parity of the two cell numbers picks the colour: (0, 0) is magenta, (9, 0) has sum 1 and
    // is black, (9, 9) has sum 2 and is magenta again.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels[size_t(y) * size_t(width) + size_t(x)] =
                ((x / kCheckerCell + y / kCheckerCell) % 2) ? kCheckerB : kCheckerA;
    return createTexture(width, height, pixels);
}

Ptr<Texture> SdlBackend::createTexture(int width, int height, const std::vector<uint32_t>& argb) {
    // Too few values give null; extra ones are ignored.
    if (width <= 0 || height <= 0 || argb.size() < size_t(width) * size_t(height)) return nullptr;
    if (auto texture = textureOf(
            std::make_shared<SdlPicture>(SdlPicture::fromArgb(width, height, argb.data(), drawFormat_,
                                                              SDL_PIXELFORMAT_ARGB8888, textureFormats_)),
            {}))
        return texture;
    Log::print("cannot make a texture: ", SDL_GetError());
    // Falls back to a plain Texture of the same size, so layout still works.
    // TextureCache::addImage relies on this: it marks its placeholder without testing for null.
    return make<Texture>(width, height);
}

Size SdlBackend::measureText(const std::string& text, const TextStyle& style) {
    return text_.measure(text, style);
}

Ptr<Texture> SdlBackend::renderText(const std::string& text, const TextStyle& style) {
    return text_.render(text, style);
}

SdlBackend::Pixels SdlBackend::readPixels() const {
    Pixels out;
    Size size = canvas_->sizeInPixels();
    out.width = int(size.width), out.height = int(size.height);
    out.argb.resize(size_t(out.width) * size_t(out.height));
    // The pitch is in bytes, four for each pixel of a row. A failed read returns an empty Pixels,
    // which savePng takes as its sign to stop.
    if (SDL_RenderReadPixels(canvas_->renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, out.argb.data(),
                             out.width * int(sizeof(uint32_t))) != 0) {
        Log::print("cannot read the screen: ", SDL_GetError());
        out = {};
    }
    return out;
}

bool SdlBackend::savePng(const std::string& path) const {
    Pixels pixels = readPixels();
    if (pixels.argb.empty()) return false;
    // The surface borrows the vector's memory and does not copy it, so pixels must live until the
    // surface is freed.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.argb.data(), pixels.width, pixels.height,
                                                              32, pixels.width * 4, SDL_PIXELFORMAT_ARGB8888);
    bool ok = surface && IMG_SavePNG(surface, path.c_str()) == 0;
    if (!ok) Log::print("cannot write ", path, ": ", IMG_GetError());
    // Accepts null, so the failure path needs no branch of its own.
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace engine
