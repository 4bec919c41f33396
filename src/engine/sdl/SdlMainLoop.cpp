#include "engine/sdl/SdlMainLoop.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/Director.h"
#include "engine/sdl/PromptWakeups.h"
#include "engine/sdl/SdlCanvas.h"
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

namespace {
using Clock = std::chrono::steady_clock;

double secondsNow() {
    return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
}
}  // namespace

SdlMainLoop::SdlMainLoop(SdlInput& input) : input_(input), schedule_(kFrameTime) {
    SDL_RendererInfo info{};
    SDL_Renderer* renderer = input.canvas().renderer();
    // SDL's software renderer claims vsync on a window and does not wait for it.
    vsync_ = renderer && SDL_GetRendererInfo(renderer, &info) == 0 &&
             (info.flags & SDL_RENDERER_PRESENTVSYNC) && !(info.flags & SDL_RENDERER_SOFTWARE);
    // With vsync the present waits for the display. Otherwise the drawn frame waits for its tick: drawn
    // first, a frame that the scheduler holds up for a few milliseconds (other programs busy on every
    // core) is still shown on time.
    if (vsync_) return;
    askForPromptWakeups();
    Director::getInstance().setPresentPacer([this] {
        std::this_thread::sleep_until(Clock::time_point(std::chrono::duration_cast<Clock::duration>(
            std::chrono::duration<double>(schedule_.nextDeadline(secondsNow())))));
    });
}

SdlMainLoop::~SdlMainLoop() {
    if (!vsync_) Director::getInstance().setPresentPacer(nullptr);
}

float SdlMainLoop::frame() {
    auto& director = Director::getInstance();
    if (last_ == 0) last_ = secondsNow();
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
    const double now = secondsNow();
    const double elapsed = now - last_;
    last_ = now;
    if (input_.isInBackground()) return 0;
    const float dt = clampFrameTime(elapsed);
    director.tick(dt);
    return dt;
}

}  // namespace engine
