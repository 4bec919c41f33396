#pragma once

#include "engine/FrameSchedule.h"

namespace engine {

class SdlInput;

// The real-time loop of a windowed run: events, then one Director tick (which draws and presents),
// paced at 60 frames a second (by vsync where the display has it, otherwise by holding each drawn frame
// until the next tick of a fixed 1/60 s schedule and showing it then, so that neither a late frame nor
// a drawing held up by the scheduler pushes back the ones after it). A tick
// never advances more than kMaxFrameTime: after a stall (a blocking download, a dragged window) timed
// sequences resume where they were instead of jumping ahead. In the background nothing ticks.
class SdlMainLoop {
  public:
    static constexpr double kFrameTime = 1.0 / 60;
    static constexpr double kMaxFrameTime = 1.0 / 15;

    static float clampFrameTime(double seconds);

    explicit SdlMainLoop(SdlInput& input);
    ~SdlMainLoop();
    SdlMainLoop(const SdlMainLoop&) = delete;
    SdlMainLoop& operator=(const SdlMainLoop&) = delete;
    // Until the window is closed, quit() is called or the game ends (Director::end).
    void run();
    // One turn of the loop: the events, a tick that draws, waits for the next tick and shows. Returns the
    // seconds ticked (none in the background); a closed window or quit() ends the Director.
    float frame();
    // Safe from any thread.
    static void quit();

  private:
    SdlInput& input_;
    FrameSchedule schedule_;
    bool vsync_ = false;  // the present waits for the display
    double last_ = 0;     // the steady clock's seconds at the previous frame
};

}  // namespace engine
