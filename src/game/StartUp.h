#pragma once

#include <cstdint>
#include <ctime>

#include "platform/Settings.h"

namespace game {

// The entry sequence: file lookup and the data folder, then, guarded, the random seed, the modules in
// their order, the device facts and language from the native layer, the text table and the game's one
// scene, which it starts. An error inside the guarded part is logged with its trace and ends the
// sequence there.
class StartUp {
  public:
    // False when the guarded part stopped on an error.
    static bool run(const platform::Settings& settings);

    // The number whose decimal digits are the day of the month, hour, minute and second, two each.
    static std::uint32_t randomSeed(const std::tm& localTime);
};

}  // namespace game
