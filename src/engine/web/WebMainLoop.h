#pragma once

#include <functional>

namespace engine {

class SdlInput;

// The browser's loop: the page calls frame() at its display's rate (emscripten_set_main_loop, so
// nothing blocks and no code is rewritten for stack unwinding). Each frame takes SDL's events, the
// page's visibility as the app's trips to the background and back, and does one Director tick, clamped
// as on the desktop; `afterFrame` runs after every tick. A hidden page gets no frames from the browser.
class WebMainLoop {
  public:
    WebMainLoop(SdlInput& input, std::function<void()> afterFrame);
    // Hands the loop to the browser and returns; the loop lives as long as the page.
    void start();

    int frames() const { return ticks_; }
    // Milliseconds the last ticks took, for the page's figures (the work of a frame, not its pacing).
    double averageTickMs() const;

  private:
    static void frame(void* self);
    void runFrame();

    SdlInput& input_;
    std::function<void()> afterFrame_;
    double lastMs_ = 0;
    static constexpr int kTickWindow = 120;
    double tickMs_[kTickWindow] = {};
    int ticks_ = 0;
};

}  // namespace engine
