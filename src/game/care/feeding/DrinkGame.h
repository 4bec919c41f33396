#pragma once

#include <string>

#include "game/care/CareGameLayer.h"
#include "game/dog/PetDomain.h"

namespace game {

// What the milk and water games share: from its start time the dog drinks to its looping sound, which
// stops after 2.5 s, barks at 3 s and shouts, and the game closes at 4 s with the dog standing.
class DrinkGame : public CareGameLayer {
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
