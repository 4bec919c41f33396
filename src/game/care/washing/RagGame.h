#pragma once

#include "game/care/ToolGameLayer.h"

namespace game {

// The paper wipes the clip overlay off the parlour dog's muzzle.
class RagGame : public ToolGameLayer {
  public:
    RagGame();

    void updateRag();

  private:
    void updateTool() override { updateRag(); }
};

}  // namespace game
