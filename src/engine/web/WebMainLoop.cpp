#include "engine/web/WebMainLoop.h"

#include <SDL.h>
#include <emscripten.h>

#include <algorithm>
#include <utility>

#include "engine/Director.h"
#include "engine/sdl/SdlInput.h"
#include "engine/sdl/SdlMainLoop.h"

namespace engine {

namespace {
// SDL reports the page's visibility as the window shown or hidden; the engine hears the app's life cycle.
bool asLifeCycle(const SDL_Event& e, SDL_Event& out) {
    if (e.type != SDL_WINDOWEVENT) return false;
    if (e.window.event == SDL_WINDOWEVENT_HIDDEN)
        out.type = SDL_APP_DIDENTERBACKGROUND;
    else if (e.window.event == SDL_WINDOWEVENT_SHOWN)
        out.type = SDL_APP_WILLENTERFOREGROUND;
    else
        return false;
    return true;
}
}  // namespace

WebMainLoop::WebMainLoop(SdlInput& input, std::function<void()> afterFrame)
    : input_(input), afterFrame_(std::move(afterFrame)) {}

void WebMainLoop::start() {
    lastMs_ = emscripten_get_now();
    emscripten_set_main_loop_arg(&WebMainLoop::frame, this, 0, 0);
}

void WebMainLoop::frame(void* self) {
    static_cast<WebMainLoop*>(self)->runFrame();
}

void WebMainLoop::runFrame() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        SDL_Event lifeCycle{};
        input_.handle(asLifeCycle(e, lifeCycle) ? lifeCycle : e);
    }
    double now = emscripten_get_now();
    double elapsed = (now - lastMs_) / 1000;
    lastMs_ = now;
    if (input_.isInBackground()) return;
    Director::getInstance().tick(SdlMainLoop::clampFrameTime(elapsed));
    tickMs_[ticks_++ % kTickWindow] = emscripten_get_now() - now;
    if (afterFrame_) afterFrame_();
}

double WebMainLoop::averageTickMs() const {
    int n = std::min(ticks_, kTickWindow);
    if (n == 0) return 0;
    double sum = 0;
    for (int i = 0; i < n; ++i) sum += tickMs_[i];
    return sum / n;
}

}  // namespace engine
