#include "engine/sdl/SdlCanvas.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/base/Log.h"

namespace engine {

std::shared_ptr<SdlCanvas> SdlCanvas::createWindow(const WindowOptions& options) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::print("SDL video: ", SDL_GetError());
        return nullptr;
    }
    std::shared_ptr<SdlCanvas> canvas(new SdlCanvas);
    Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE |
                   (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    canvas->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       options.width, options.height, flags);
    if (!canvas->window_) {
        Log::print("SDL window: ", SDL_GetError());
        return nullptr;
    }
    if (!options.icon.empty()) {
        if (SDL_Surface* icon = IMG_Load(options.icon.c_str())) {
            SDL_SetWindowIcon(canvas->window_, icon);
            SDL_FreeSurface(icon);
        } else {
            Log::print("window icon: ", IMG_GetError());
        }
    }
    // The layout follows the window as it opened (a window fitted to the screen, or full screen).
    int w = 0, h = 0;
    SDL_GetWindowSize(canvas->window_, &w, &h);
    canvas->design_ = {float(w), float(h)};
    canvas->background_ = options.background;
    Uint32 rendererFlags = SDL_RENDERER_ACCELERATED | (options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    canvas->renderer_ = SDL_CreateRenderer(canvas->window_, -1, rendererFlags);
    // No GPU: the software renderer draws the same.
    if (!canvas->renderer_)
        canvas->renderer_ = SDL_CreateRenderer(canvas->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!canvas->renderer_) {
        Log::print("SDL renderer: ", SDL_GetError());
        return nullptr;
    }
    return canvas;
}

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
    return w > 0 ? sizeInPixels().width / float(w) : 1;
}

void SdlCanvas::setFullscreen(bool on) {
    if (window_ && SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        Log::print("full screen: ", SDL_GetError());
}

bool SdlCanvas::isFullscreen() const {
    return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

Size SdlCanvas::sizeInPixels() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {float(w), float(h)};
}

}  // namespace engine
