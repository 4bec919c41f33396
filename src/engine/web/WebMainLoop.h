#pragma once

#include <functional>

namespace engine {

class SdlInput;

// The browser's loop: the page calls frame() at its display's rate (emscripten_set_main_loop, so
// nothing blocks and no code is rewritten for stack unwinding). Each frame takes SDL's events, the
// page's visibility as the app's trips to the background and back, and moves the Director on by the
// frame's real time (FrameSteps: several ticks, one drawn, when frames come slowly); `afterFrame` runs
// after every frame. While `mustWait` answers true (the page is still fetching what the game needs
// next) no time passes and touches are dropped. A hidden page gets no frames from the browser.
class WebMainLoop {
  public:
    WebMainLoop(SdlInput& input, std::function<void()> afterFrame, std::function<bool()> mustWait);
    // Hands the loop to the browser and returns; the loop lives as long as the page.
    void start();

    int frames() const { return ticks_; }
    // Milliseconds the last frames took, for the page's figures (the work of a frame, not its pacing).
    double averageTickMs() const;

  private:
    static void frame(void* self);
    void runFrame();

    SdlInput& input_;
    std::function<void()> afterFrame_;
    std::function<bool()> mustWait_;
    double lastMs_ = 0;
    static constexpr int kTickWindow = 120;
    double tickMs_[kTickWindow] = {};
    int ticks_ = 0;
};

}  // namespace engine
