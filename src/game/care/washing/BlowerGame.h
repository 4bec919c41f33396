#pragma once

#include "game/care/ToolGameLayer.h"

namespace game {

// The blower dries the dog: it blows away the drops, foam and dirt up and to the left of the tool, and
// the dog enjoys the air once no drop or foam is left. Let go, the dog jumps for joy and ends clean.
class BlowerGame : public ToolGameLayer {
  public:
    BlowerGame();

    void runBlowerAction();
    void updateBlower();
    // The happy jump, then the clean dog; the pop comes 1.5 s after the release.
    void resetPetNode(bool opening) override;

    bool isOver = false;    // the dog has started enjoying the air (once)
    bool isFinish = false;  // closing: the tick does nothing any more

  private:
    void runGameAction() override { runBlowerAction(); }
    void updateTool() override { updateBlower(); }
};

}  // namespace game
