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
    auto& director = Director::getInstance();
    const double frequency = double(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    for (;;) {
        SDL_Event e;
        // Backgrounded: sleep until something happens.
        bool got = input_.isInBackground() ? SDL_WaitEventTimeout(&e, 100) : SDL_PollEvent(&e);
        while (got) {
            if (!input_.handle(e)) return;
            got = SDL_PollEvent(&e);
        }
        Uint64 now = SDL_GetPerformanceCounter();
        double elapsed = double(now - last) / frequency;
        last = now;
        if (input_.isInBackground()) continue;
        director.tick(clampFrameTime(elapsed));
        if (director.isEnded()) return;
        double spent = double(SDL_GetPerformanceCounter() - now) / frequency;
        if (spent < kFrameTime) SDL_Delay(Uint32((kFrameTime - spent) * 1000));
    }
}

}  // namespace engine
