#pragma once

#include <string>

#include "game/app/views/layers/GameLayer/Game/BaseGameLayer.h"
#include "game/app/views/widgets/GameLayer/PetDomain.h"

namespace game {

// What the milk and water games share: from its start time the dog drinks to its looping sound, which
// stops after 2.5 s, barks at 3 s and shouts, and the game closes at 4 s with the dog standing.
class DrinkGame : public BaseGameLayer {
  public:
    struct Drink {
        float startAt;  // seconds from the game's start
        const char* sound;
        E_PET_STATE start;
        E_PET_STATE goon;
        E_PET_STATE end;
    };

    void runFoodAction();

  protected:
    DrinkGame(const std::string& name, const Drink& drink);
    void runGameAction() override { runFoodAction(); }

  private:
    Drink m_drink;
};

}  // namespace game
