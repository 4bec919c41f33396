#pragma once

#include "game/care/feeding/DrinkGame.h"

namespace game {

// Water is poured into the bowl, and the dog drinks it once it is in.
class WaterGame : public DrinkGame {
  public:
    WaterGame();

  protected:
    void initProps() override;
};

}  // namespace game
