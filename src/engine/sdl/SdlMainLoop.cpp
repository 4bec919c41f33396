/*
 * Each turn drains the events, measures the time since the previous turn, ticks the Director with
 * it and sleeps off what is left of the frame. last_ carries the clock between turns.
 */
#include "engine/sdl/SdlMainLoop.h"

#include <SDL.h>

#include <algorithm>

#include "engine/Director.h"
#include "engine/sdl/SdlInput.h"

namespace engine {

float SdlMainLoop::clampFrameTime(double seconds) {
    return float(std::clamp(seconds, 0.0, kMaxFrameTime));
}

void SdlMainLoop::quit() {
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
}

void SdlMainLoop::run() {
    while (!Director::getInstance().isEnded()) frame();
}

float SdlMainLoop::frame() {
    auto& director = Director::getInstance();
    const double frequency = double(SDL_GetPerformanceFrequency());
    // Zero marks the first turn, which would otherwise measure from the counter's own start.
    if (last_ == 0) last_ = SDL_GetPerformanceCounter();
    SDL_Event e;
    // Backgrounded: sleep until something happens.
    bool got = input_.isInBackground() ? SDL_WaitEventTimeout(&e, 100) : SDL_PollEvent(&e);
    while (got) {
        if (!input_.handle(e)) {
            director.end();
            return 0;
        }
        got = SDL_PollEvent(&e);
    }
    Uint64 now = SDL_GetPerformanceCounter();
    double elapsed = double(now - last_) / frequency;
    last_ = now;
    // last_ has already moved on, so time spent in the background is not added to the next tick.
    if (input_.isInBackground()) return 0;
    const float dt = clampFrameTime(elapsed);
    director.tick(dt);
    double spent = double(SDL_GetPerformanceCounter() - now) / frequency;
    // Cut to whole milliseconds: a 5 ms tick leaves 11.67, so it sleeps 11.
    if (spent < kFrameTime && !director.isEnded()) SDL_Delay(Uint32((kFrameTime - spent) * 1000));
    return dt;
}

}  // namespace engine
