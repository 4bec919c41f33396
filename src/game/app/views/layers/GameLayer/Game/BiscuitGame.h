#pragma once

#include "engine/nodes/Sprite.h"
#include "game/app/views/layers/GameLayer/Game/BaseGameLayer.h"

namespace game {

// A biscuit in the bowl, eaten bite by bite; the dog is left standing with its clip on.
class BiscuitGame : public BaseGameLayer {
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
