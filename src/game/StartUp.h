#pragma once

#include <cstddef>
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

    // The same sequence a step at a time, for a host that hands control back between steps (a
    // browser page, whose every task should stay short): one at a time, a step's longest parts also
    // run ahead of it as steps of their own. The file lookup and the data folder are set when it is
    // made; the settings must outlive it.
    class Steps {
      public:
        explicit Steps(const platform::Settings& settings, bool oneAtATime = true);
        // Runs the next step; whether any is left (none once one stopped on an error).
        bool next();
        bool failed() const { return failed_; }

      private:
        const platform::Settings& settings_;
        bool oneAtATime_;
        std::size_t next_ = 0;
        bool failed_ = false;
    };

    // The number whose decimal digits are the day of the month, hour, minute and second, two each.
    static std::uint32_t randomSeed(const std::tm& localTime);
};

}  // namespace game
