#pragma once

#include <string>

#include "support/EngineHarness.h"

namespace test {

// The engine harness with the game's singletons emptied before and after: each test starts with no
// screens, timers, bindings or popups of an earlier one, and with an empty writable folder of its own
// (removed afterwards) that holds the database.
class GameHarness : public EngineHarness {
  public:
    explicit GameHarness(engine::Size winSize = {1024, 768});
    ~GameHarness();

    // Ends with "/".
    const std::string& writablePath() const { return writablePath_; }

  private:
    static void resetGame();

    std::string writablePath_;
};

}  // namespace test
