#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Backend.h"
#include "engine/audio/AudioEngine.h"
#include "engine/sdl/SdlPicture.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/sdl/SdlTextRenderer.h"

namespace engine {

class SdlCanvas;

// The engine on SDL2: pictures through SDL2_image, text through SDL2_ttf, drawing through SDL_Renderer
// on a window or offscreen. Sound is whichever AudioEngine it is given (SDL2_mixer in a window, the
// recording one in headless runs).
class SdlBackend : public Backend {
  public:
    // What the canvas shows now, as 0xAARRGGBB, row by row from the top.
    struct Pixels {
        int width = 0, height = 0;
        std::vector<uint32_t> argb;
        // In engine points: origin bottom-left, y up (one point one pixel on an offscreen canvas).
        Color4B at(int x, int y) const;
    };

    // `shortcuts` off draws every picture as decoded and blended, nothing skipped: the plain way, which
    // must give the same pixels (tests and benchmarks compare the two).
    SdlBackend(std::shared_ptr<SdlCanvas> canvas, std::unique_ptr<AudioEngine> audio, bool shortcuts = true);
    ~SdlBackend() override;

    Ptr<Texture> loadTexture(const std::string& path, const std::vector<uint8_t>& bytes) override;
    bool decodePicture(const std::vector<uint8_t>& bytes, Picture& out) const override;
    Ptr<Texture> createTexture(const Picture& picture, const std::string& path) override;
    std::unique_ptr<TextureMaking> makeTexture(const Picture& picture, const std::string& path) override;
    Ptr<Texture> createPlaceholderTexture(int width, int height) override;
    Size measureText(const std::string& text, const TextStyle& style) override;
    Ptr<Texture> renderText(const std::string& text, const TextStyle& style) override;
    Renderer* getRenderer() override { return &renderer_; }
    SdlRenderer& renderer() { return renderer_; }
    AudioEngine& getAudio() override { return *audio_; }

    // A texture from pixels made in code, 0xAARRGGBB row by row from the top; null when too few.
    Ptr<Texture> createTexture(int width, int height, const std::vector<uint32_t>& argb);
    SdlCanvas& canvas() const { return *canvas_; }
    // Read back what the last drawing left on the canvas (before it was presented, in a window).
    Pixels readPixels() const;
    // Writes the canvas as a PNG; false, with a log line, when it cannot.
    bool savePng(const std::string& path) const;

  private:
    // At once (null when `picture` holds nothing).
    Ptr<Texture> textureOf(std::shared_ptr<const SdlPicture> picture, const std::string& path);

    std::shared_ptr<SdlCanvas> canvas_;
    uint32_t drawFormat_;                   // 0: as decoded
    std::vector<uint32_t> textureFormats_;  // the renderer's, which pictures are decoded into
    std::unique_ptr<AudioEngine> audio_;
    SdlRenderer renderer_;
    SdlTextRenderer text_;
};

}  // namespace engine
