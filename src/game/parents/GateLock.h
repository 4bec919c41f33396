#pragma once

namespace game {

// How long the parental gate stays shut after a miss: 5 s after the first, twice as long after each
// further one, never more than a minute. A pass, or ten minutes without a try, forgets the misses. Every
// gate of the game shares it, so a child who misses at one door finds the others shut too. Time is the
// engine's wall clock, which runs on while the app is in the background.
class GateLock {
  public:
    static constexpr double kFirstWait = 5;
    static constexpr double kLongestWait = 60;
    static constexpr double kForgetAfter = 600;

    // True while a gate may not be shown.
    static bool isLocked();
    static void missed();
    static void passed();
    // Nothing missed: a new run.
    static void reset();

  private:
    static inline int s_misses = 0;
    static inline double s_lastMiss = 0;
    static inline double s_openAt = 0;
};

}  // namespace game
