#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/sdl/SdlLetterbox.h"
#include "engine/sdl/SdlRendererChoice.h"

struct SDL_Window;
struct SDL_Surface;
struct SDL_Renderer;

namespace engine {

// Where SDL draws: a window, or an offscreen picture drawn by SDL's software renderer (no display
// needed). Textures keep the canvas alive through a shared pointer, so none outlives its renderer.
// The engine lays out at the window's size when it opened (its design size); a window resized or made
// full screen later shows that picture scaled and letterboxed in the background colour.
class SdlCanvas {
  public:
    struct WindowOptions {
        std::string title = "Pupcare";
        int width = 1024, height = 768;  // points
        bool fullscreen = false;
        bool vsync = true;
        RendererKind renderer = RendererKind::Automatic;
        Color4B background{0, 0, 0, 255};  // the bars around the picture
        std::string icon;                  // a PNG; empty: SDL's default
    };

    // Null, with a log line, when SDL cannot give one.
    static std::shared_ptr<SdlCanvas> createWindow(const WindowOptions& options);
    static std::shared_ptr<SdlCanvas> createOffscreen(int width, int height);
    ~SdlCanvas();
    SdlCanvas(const SdlCanvas&) = delete;
    SdlCanvas& operator=(const SdlCanvas&) = delete;

    SDL_Renderer* renderer() const { return renderer_; }
    SDL_Window* window() const { return window_; }
    // The design size in points (what the engine lays out in), and the canvas's size in pixels.
    Size sizeInPoints() const;
    Size sizeInPixels() const;
    // The pixels SDL's software renderer draws on (the offscreen picture, or the window's own), for
    // drawing that is quicker done on them straight; null under any other renderer.
    SDL_Surface* softwarePixels() const;
    // The SDL pixel format a picture is cheapest to copy onto this canvas in.
    uint32_t pixelFormat() const;
    // Where the design-size picture sits on the canvas now.
    SdlLetterbox letterbox() const { return SdlLetterbox::fit(sizeInPoints(), sizeInPixels()); }
    // Canvas pixels per window point (SDL's mouse coordinates): above 1 on a high-density display.
    float pixelsPerWindowPoint() const;
    Color4B background() const { return background_; }

    // Full screen at the desktop's resolution, or back to the window; nothing for an offscreen canvas.
    // Where no window manager will do it, the window covers its display itself, borderless, and goes
    // back to where it was.
    void setFullscreen(bool on);
    // The same with who does it given: the window manager (through SDL), or the window itself.
    void setFullscreen(bool on, bool byWindowManager);
    bool isFullscreen() const;
    // Counts each change a frame's list of drawing cannot show: a texture made, filled or let go (a new
    // one may take a freed one's address), the window's pixels lost (uncovered, resized). A frame whose
    // list and count are those of the frame shown need not be drawn again.
    void picturesChanged() { ++changes_; }
    uint64_t changes() const { return changes_; }

  private:
    SdlCanvas() = default;
    void coverDisplay(bool on);

    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    uint64_t changes_ = 0;
    SDL_Renderer* renderer_ = nullptr;
    bool software_ = false;  // the window's renderer is SDL's software one
    Size design_;
    bool coveringDisplay_ = false;
    struct {
        int x = 0, y = 0, width = 0, height = 0;
    } windowed_;  // where the window was before it covered the display
    Color4B background_{0, 0, 0, 255};
};

}  // namespace engine
