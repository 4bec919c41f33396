#pragma once

namespace engine {

// The system clock in seconds, for the rules that count its whole seconds and for the start-up's seed.
// Runs on the virtual clock make it follow the engine's time instead, so that those seconds pass with
// the ticks and a run draws the same random numbers every time.
class WallClock {
  public:
    // Seconds since the epoch.
    static double now();
    // From now on the clock reads `seconds` plus the engine time ticked since. A later Director::reset
    // restarts the engine time, so call it after that.
    static void followEngineTime(double seconds);
    // The system clock again.
    static void useSystemClock();
};

}  // namespace engine
