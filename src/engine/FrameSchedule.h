#pragma once

namespace engine {

// The deadlines of a fixed frame schedule: a tick every `period` seconds, counted from the first frame.
// Each frame waits for the next tick; one that ends after its tick waits for the next tick still
// ahead, so a late frame costs one frame and the ones after it keep the schedule, where waiting the
// rest of a period from each frame's end would push every later frame back.
class FrameSchedule {
  public:
    explicit FrameSchedule(double period) : period_(period) {}

    // The time to wait until, for a frame that ends at `now` (seconds on any steady clock).
    double nextDeadline(double now);

  private:
    double period_;
    double next_ = 0;
    bool started_ = false;
};

}  // namespace engine
