#pragma once

#include "game/care/ToolGameLayer.h"

namespace game {

// The paper wipes the clip overlay off the parlour dog's muzzle; wherever it rubs the dog, the fur
// shines and the paper rustles.
class RagGame : public ToolGameLayer {
  public:
    RagGame();

    void updateRag();

  private:
    void updateTool() override { updateRag(); }

    engine::Vec2 m_lastAt;  // the paper's window point at the last tick
    int m_ticksSinceSound = 5;
};

}  // namespace game
