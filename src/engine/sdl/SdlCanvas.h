#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/sdl/SdlRendererChoice.h"

struct SDL_Window;
struct SDL_Surface;
struct SDL_Renderer;

namespace engine {

// Where SDL draws: a window, or an offscreen picture drawn by SDL's software renderer (no display
// needed). Textures keep the canvas alive through a shared pointer, so none outlives its renderer.
class SdlCanvas {
  public:
    struct WindowOptions {
        std::string title = "pupcare";
        int width = 1024, height = 768;  // points
        bool fullscreen = false;
        bool vsync = true;
        RendererKind renderer = RendererKind::Automatic;
    };

    // Null, with a log line, when SDL cannot give one.
    static std::shared_ptr<SdlCanvas> createWindow(const WindowOptions& options);
    static std::shared_ptr<SdlCanvas> createOffscreen(int width, int height);
    ~SdlCanvas();
    SdlCanvas(const SdlCanvas&) = delete;
    SdlCanvas& operator=(const SdlCanvas&) = delete;

    SDL_Renderer* renderer() const { return renderer_; }
    SDL_Window* window() const { return window_; }
    // The drawing area in points (what the engine lays out in) and in pixels.
    Size sizeInPoints() const;
    Size sizeInPixels() const;
    // The SDL pixel format a picture is cheapest to copy onto this canvas in.
    uint32_t pixelFormat() const;

  private:
    SdlCanvas() = default;

    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

}  // namespace engine
