#pragma once

namespace engine {

// The deadlines of a fixed frame schedule: a tick every `period` seconds, counted from the first frame.
// Each frame waits for the next tick. One that ends after it starts the next frame at once, and that
// frame still waits for the tick after, so a late frame does not push back the ones after it (waiting a
// whole period from each frame's end did); after a stall of more than a period the ticks missed are
// dropped, not caught up on.
class FrameSchedule {
  public:
    explicit FrameSchedule(double period) : period_(period) {}

    // The time to wait until (it may have passed), for a frame that ends at `now` (seconds on any
    // steady clock).
    double nextDeadline(double now);

  private:
    double period_;
    double next_ = 0;
    bool started_ = false;
};

}  // namespace engine
