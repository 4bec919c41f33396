#include "engine/web/WebMainLoop.h"

#include <SDL.h>
#include <emscripten.h>

#include <algorithm>
#include <utility>

#include "engine/Director.h"
#include "engine/sdl/SdlInput.h"
#include "engine/web/FrameSteps.h"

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

// What a player does, which a waiting game must not take as given once it goes on.
bool isPlayerInput(const SDL_Event& e) {
    switch (e.type) {
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
        case SDL_MOUSEWHEEL:
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return true;
        default:
            return false;
    }
}
}  // namespace

WebMainLoop::WebMainLoop(SdlInput& input, std::function<void()> afterFrame, std::function<bool()> mustWait)
    : input_(input), afterFrame_(std::move(afterFrame)), mustWait_(std::move(mustWait)) {}

void WebMainLoop::start() {
    lastMs_ = emscripten_get_now();
    emscripten_set_main_loop_arg(&WebMainLoop::frame, this, 0, 0);
}

void WebMainLoop::frame(void* self) {
    static_cast<WebMainLoop*>(self)->runFrame();
}

void WebMainLoop::runFrame() {
    const bool waiting = mustWait_ && mustWait_();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        SDL_Event lifeCycle{};
        if (waiting && isPlayerInput(e)) continue;
        input_.handle(asLifeCycle(e, lifeCycle) ? lifeCycle : e);
    }
    double now = emscripten_get_now();
    const FrameSteps steps = FrameSteps::of((now - lastMs_) / 1000);
    lastMs_ = now;
    if (waiting || input_.isInBackground()) return;
    Director& director = Director::getInstance();
    director.setDrawEveryTick(false);
    for (int i = 1; i < steps.count; ++i) director.tick(steps.each);
    director.setDrawEveryTick(true);
    director.tick(steps.each);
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
