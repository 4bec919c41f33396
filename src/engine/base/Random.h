#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The one random generator of a run. The game's entry sequence seeds it once; everything that needs
// chance (particles, the game's draws) takes it from here, so a seeded run replays the same.
class Random {
  public:
    static void seed(std::uint32_t value);
    // A whole number in [low, high]; low when high < low.
    static int between(int low, int high);
    // A real number in [0, 1).
    static float unit();
    // A real number in [-1, 1), the spread used for variances.
    static float signedUnit() { return unit() * 2.0f - 1.0f; }

  private:
    static std::mt19937& generator();
};

}  // namespace engine
