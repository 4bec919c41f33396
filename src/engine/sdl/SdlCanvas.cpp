#include "engine/sdl/SdlCanvas.h"

#include <string_view>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/render/PngHeader.h"
#include "engine/sdl/SdlPicture.h"
#include "engine/sdl/SdlRendererChoice.h"
#include "engine/sdl/SdlWindowManager.h"

namespace engine {

namespace {
// An icon is a few hundred pixels a side at most; an X server refuses a larger one by ending the program.
constexpr uint32_t kMostIconSide = 512;

// Read and checked as every picture is before SDL_image sees it.
void setIcon(SDL_Window* window, const std::string& file) {
    std::error_code ec;
    const std::string path = std::filesystem::absolute(file, ec).string();
    auto bytes = FileUtils().getDataFromFile(path);
    std::string fault = "not a file that can be read";
    if (bytes && PngHeader::check(*bytes, kMostIconSide, fault)) {
        if (auto icon = SdlPicture::read(*bytes, kMostIconSide)) return SDL_SetWindowIcon(window, icon.get());
        fault = IMG_GetError();
    }
    Log::print("window icon: ", file, " (", fault, ")");
}
}  // namespace

std::shared_ptr<SdlCanvas> SdlCanvas::createWindow(const WindowOptions& options) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::print("SDL video: ", SDL_GetError());
        return nullptr;
    }
    // The 2D drawing never tests depth: a GL window (a WebGL canvas) without a depth buffer has one
    // buffer fewer to allocate and clear each frame. Read when SDL chooses the window's GL setup.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    std::shared_ptr<SdlCanvas> canvas(new SdlCanvas);
    // A window to open in full screen is shown once it is: which way that goes needs the window.
    Uint32 flags =
        SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE | (options.fullscreen ? SDL_WINDOW_HIDDEN : 0);
    canvas->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       options.width, options.height, flags);
    if (!canvas->window_) {
        Log::print("SDL window: ", SDL_GetError());
        return nullptr;
    }
    if (!options.icon.empty()) setIcon(canvas->window_, options.icon);
    if (options.fullscreen) {
        canvas->setFullscreen(true);
        SDL_ShowWindow(canvas->window_);
    }
    // The layout follows the window as it opened (a window fitted to the screen, or full screen).
    int w = 0, h = 0;
    SDL_GetWindowSize(canvas->window_, &w, &h);
    canvas->design_ = {float(w), float(h)};
    canvas->background_ = options.background;
    canvas->renderer_ = SdlRendererChoice::create(canvas->window_, options.renderer, options.vsync);
    if (!canvas->renderer_) return nullptr;
    SDL_RendererInfo info{};
    canvas->software_ =
        SDL_GetRendererInfo(canvas->renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    return canvas;
}

// With window_ left null, points and pixels are the same here and the full-screen calls do
// nothing.
std::shared_ptr<SdlCanvas> SdlCanvas::createOffscreen(int width, int height) {
    std::shared_ptr<SdlCanvas> canvas(new SdlCanvas);
    canvas->surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!canvas->surface_) {
        Log::print("SDL surface: ", SDL_GetError());
        return nullptr;
    }
    canvas->renderer_ = SDL_CreateSoftwareRenderer(canvas->surface_);
    if (!canvas->renderer_) {
        Log::print("SDL renderer: ", SDL_GetError());
        return nullptr;
    }
    return canvas;
}

SdlCanvas::~SdlCanvas() {
    // The renderer goes first because it draws onto the surface or window freed after it. A canvas
    // given up halfway has some of these null.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    if (window_) SDL_DestroyWindow(window_);
}

Size SdlCanvas::sizeInPoints() const {
    return window_ ? design_ : sizeInPixels();
}

float SdlCanvas::pixelsPerWindowPoint() const {
    if (!window_) return 1;
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    // A window 1024 points wide with 2048 pixels of output gives 2. A width of 0 gives 1 instead
    // of dividing by zero.
    return w > 0 ? sizeInPixels().width / float(w) : 1;
}

void SdlCanvas::setFullscreen(bool on) {
    if (window_) setFullscreen(on, windowManagerDoesFullScreen(window_));
}

void SdlCanvas::setFullscreen(bool on, bool byWindowManager) {
    if (!window_ || on == isFullscreen()) return;
    picturesChanged();  // the window's pixels go with its old size
    // Left the way it was entered.
    if (coveringDisplay_ || (on && !byWindowManager)) return coverDisplay(on);
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        Log::print("full screen: ", SDL_GetError());
}

void SdlCanvas::coverDisplay(bool on) {
    if (on) {
        SDL_Rect display{};
        // The display index is negative on an error, and max turns that into display 0. If the
        // bounds cannot be had, the return comes before any change, so the window still counts as
        // windowed.
        if (SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(window_), 0), &display) != 0)
            return Log::print("full screen: ", SDL_GetError());
        SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
        SDL_GetWindowSize(window_, &windowed_.width, &windowed_.height);
        SDL_SetWindowBordered(window_, SDL_FALSE);
        SDL_SetWindowPosition(window_, display.x, display.y);
        SDL_SetWindowSize(window_, display.w, display.h);
    } else {
        SDL_SetWindowBordered(window_, SDL_TRUE);
        SDL_SetWindowSize(window_, windowed_.width, windowed_.height);
        SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
    }
    coveringDisplay_ = on;
}

bool SdlCanvas::isFullscreen() const {
    // SDL_WINDOW_FULLSCREEN is one of the bits in SDL_WINDOW_FULLSCREEN_DESKTOP, so this test sees
    // the desktop mode set above.
    return window_ && (coveringDisplay_ || (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0);
}

Size SdlCanvas::sizeInPixels() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {float(w), float(h)};
}

SDL_Surface* SdlCanvas::softwarePixels() const {
    if (surface_) return surface_;
    // The software renderer draws on the window's surface, the one this gives (a new one after a resize).
    return software_ ? SDL_GetWindowSurface(window_) : nullptr;
}

uint32_t SdlCanvas::pixelFormat() const {
    if (surface_) return surface_->format->format;
    SDL_RendererInfo info{};
    // Drawing in software copies onto the window's own pixels; a GPU takes 32-bit ARGB natively, and
    // OpenGL ES (the browser's WebGL) the RGBA bytes a PNG decodes to, so that they need no copy.
    if (SDL_GetRendererInfo(renderer_, &info) != 0) return SDL_PIXELFORMAT_ARGB8888;
    if (info.flags & SDL_RENDERER_SOFTWARE) return SDL_GetWindowPixelFormat(window_);
    return std::string_view(info.name) == "opengles2" ? SDL_PIXELFORMAT_ABGR8888 : SDL_PIXELFORMAT_ARGB8888;
}

}  // namespace engine
