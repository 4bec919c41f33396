#pragma once

namespace engine {

class SdlInput;

// The real-time loop of a windowed run: events, then one Director tick (which draws and presents),
// paced at 60 frames a second (by vsync where the display has it, by sleeping otherwise). A tick
// never advances more than kMaxFrameTime: after a stall (a blocking download, a dragged window) timed
// sequences resume where they were instead of jumping ahead. In the background nothing ticks.
class SdlMainLoop {
  public:
    static constexpr double kFrameTime = 1.0 / 60;
    static constexpr double kMaxFrameTime = 1.0 / 15;

    static float clampFrameTime(double seconds);

    explicit SdlMainLoop(SdlInput& input) : input_(input) {}
    // Until the window is closed, quit() is called or the game ends (Director::end).
    void run();
    // Safe from any thread.
    static void quit();

  private:
    SdlInput& input_;
};

}  // namespace engine
