#pragma once

#include "engine/nodes/Sprite.h"
#include "game/care/CareGameLayer.h"

namespace game {

// A biscuit in the bowl, eaten bite by bite; the dog is left standing with its clip on.
class BiscuitGame : public CareGameLayer {
  public:
    BiscuitGame();

    void runBiscuitAction();

  protected:
    void initProps() override;
    void runGameAction() override { runBiscuitAction(); }

  private:
    engine::Ptr<engine::Sprite> m_biscuit;
};

}  // namespace game
