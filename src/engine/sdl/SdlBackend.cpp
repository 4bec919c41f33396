#include "engine/sdl/SdlBackend.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "engine/base/Log.h"
#include "engine/render/PngHeader.h"
#include "engine/sdl/SdlCanvas.h"
#include "engine/sdl/SdlTexture.h"

namespace engine {

namespace {
// Placeholder look: magenta and black squares, impossible to mistake for art.
constexpr int kCheckerCell = 8;
constexpr Uint32 kCheckerA = 0xFFFF00FF, kCheckerB = 0xFF000000;
}  // namespace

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
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) Log::print("SDL_image: ", IMG_GetError());
}

SdlBackend::~SdlBackend() {
    IMG_Quit();
}

Ptr<Texture> SdlBackend::loadTexture(const std::string& path, const std::vector<uint8_t>& bytes) {
    return textureOf(SdlPicture::decode(bytes, drawFormat_), path);
}

Ptr<Texture> SdlBackend::textureOf(SdlPicture picture, const std::string& path) {
    if (!picture.surface) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(canvas_->renderer(), picture.surface.get());
    if (!texture) return nullptr;
    return make<SdlTexture>(canvas_, texture, picture.surface->w, picture.surface->h, path, picture.opaque);
}

bool SdlBackend::decodePicture(const std::vector<uint8_t>& bytes, Picture& out) const {
    auto decoded = SdlPicture::read(bytes, kMostPictureSide);
    if (!decoded) return false;
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_ARGB8888, 0);
    decoded.reset();
    if (!surface) return false;
    out.width = surface->w, out.height = surface->h;
    out.argb.resize(size_t(out.width) * size_t(out.height));
    SDL_LockSurface(surface);
    for (int row = 0; row < out.height; ++row)
        std::memcpy(&out.argb[size_t(row) * size_t(out.width)],
                    static_cast<const uint8_t*>(surface->pixels) + size_t(row) * size_t(surface->pitch),
                    size_t(out.width) * sizeof(uint32_t));
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);
    return true;
}

Ptr<Texture> SdlBackend::createTexture(const Picture& picture, const std::string& path) {
    if (picture.width <= 0 || picture.height <= 0 ||
        picture.argb.size() < size_t(picture.width) * size_t(picture.height))
        return nullptr;
    // A picture that blends is kept as SDL_image decodes an 8-bit RGBA PNG, so that one decoded ahead or
    // downloaded blends to the same pixels as one loaded from its file.
    return textureOf(SdlPicture::fromArgb(picture.width, picture.height, picture.argb.data(), drawFormat_,
                                          SDL_PIXELFORMAT_RGBA32),
                     path);
}

Ptr<Texture> SdlBackend::createPlaceholderTexture(int width, int height) {
    width = std::max(1, width), height = std::max(1, height);
    std::vector<uint32_t> pixels(size_t(width) * size_t(height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels[size_t(y) * size_t(width) + size_t(x)] =
                ((x / kCheckerCell + y / kCheckerCell) % 2) ? kCheckerB : kCheckerA;
    return createTexture(width, height, pixels);
}

Ptr<Texture> SdlBackend::createTexture(int width, int height, const std::vector<uint32_t>& argb) {
    if (width <= 0 || height <= 0 || argb.size() < size_t(width) * size_t(height)) return nullptr;
    if (auto texture = textureOf(
            SdlPicture::fromArgb(width, height, argb.data(), drawFormat_, SDL_PIXELFORMAT_ARGB8888), {}))
        return texture;
    Log::print("cannot make a texture: ", SDL_GetError());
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
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.argb.data(), pixels.width, pixels.height,
                                                              32, pixels.width * 4, SDL_PIXELFORMAT_ARGB8888);
    bool ok = surface && IMG_SavePNG(surface, path.c_str()) == 0;
    if (!ok) Log::print("cannot write ", path, ": ", IMG_GetError());
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace engine
