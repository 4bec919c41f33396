#pragma once

#include "game/care/feeding/DrinkGame.h"

namespace game {

// The dog drinks milk at once; the milk shows only in its own animations.
class MilkGame : public DrinkGame {
  public:
    MilkGame();
};

}  // namespace game
