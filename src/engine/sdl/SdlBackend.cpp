#include "engine/sdl/SdlBackend.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/base/Log.h"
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

namespace {
struct Decoded : DecodedPicture {
    explicit Decoded(SdlPicture p) : picture(std::move(p)) {}
    SdlPicture picture;
};
}  // namespace

std::unique_ptr<DecodedPicture> SdlBackend::decodePicture(const std::vector<uint8_t>& bytes) const {
    SdlPicture picture = SdlPicture::decode(bytes, drawFormat_);
    if (!picture.surface) return nullptr;
    return std::make_unique<Decoded>(std::move(picture));
}

Ptr<Texture> SdlBackend::createTexture(const std::string& path, std::unique_ptr<DecodedPicture> picture) {
    auto* decoded = dynamic_cast<Decoded*>(picture.get());
    return decoded ? textureOf(std::move(decoded->picture), path) : nullptr;
}

Ptr<Texture> SdlBackend::textureOf(SdlPicture picture, const std::string& path) {
    if (!picture.surface) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(canvas_->renderer(), picture.surface.get());
    if (!texture) return nullptr;
    return make<SdlTexture>(canvas_, texture, picture.surface->w, picture.surface->h, path, picture.opaque);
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
    if (auto texture = textureOf(SdlPicture::fromArgb(width, height, argb.data(), drawFormat_), {}))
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
