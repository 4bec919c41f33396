#pragma once

#include "game/care/CareGameLayer.h"

namespace game {

// The dog licks the child's hand for 3 s, with a licking sound every second.
class PalmGame : public CareGameLayer {
  public:
    PalmGame();

    void runFoodAction();

  protected:
    void initProps() override;
    void runGameAction() override { runFoodAction(); }
    void goBackFirst() override;
};

}  // namespace game
