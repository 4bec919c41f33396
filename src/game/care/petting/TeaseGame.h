#pragma once

#include "game/care/CareGameLayer.h"

namespace game {

// The dog comes close and licks the screen: a close-up of a hand, the licking and the slobber on the
// glass plays over the room for 3 s while the room's dog is hidden, and the banner is away meanwhile so
// that nothing covers it.
class TeaseGame : public CareGameLayer {
  public:
    TeaseGame();

    void initLayer() override;
    void runFoodAction();

  protected:
    void initProps() override;
    void runGameAction() override { runFoodAction(); }
    void goBackLast() override;
};

}  // namespace game
