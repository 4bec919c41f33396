#pragma once

#include "support/EngineHarness.h"

namespace test {

// The engine harness with the game's singletons emptied before and after: each test starts with no
// screens, timers, bindings or popups of an earlier one.
class GameHarness : public EngineHarness {
  public:
    explicit GameHarness(engine::Size winSize = {1024, 768});
    ~GameHarness();

  private:
    static void resetGame();
};

}  // namespace test
