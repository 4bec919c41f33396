#pragma once

#include <vector>

#include "engine/nodes/Sprite.h"
#include "game/care/CareGameLayer.h"

namespace game {

// Dry food shaken from its bag into the bowl, eaten up piece by piece; the dog barks and is left
// standing with its clip on.
class FoodGame : public CareGameLayer {
  public:
    FoodGame();

    void runFoodAction();

    engine::Ptr<engine::Sprite> mFood;                  // the bag
    std::vector<engine::Ptr<engine::Sprite>> foodList;  // the pieces, in the order they were made

  protected:
    void initProps() override;
    void runGameAction() override { runFoodAction(); }
    void goBackFirst() override;

  private:
    void pourFood();
    void eatFood();
};

}  // namespace game
