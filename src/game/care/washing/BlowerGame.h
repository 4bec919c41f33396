#pragma once

#include "game/care/ToolGameLayer.h"

namespace game {

// The blower dries the dog: it blows away the drops, foam and dirt up and to the left of the tool, and
// the dog enjoys the air once no drop or foam is left. Let go, the dog jumps for joy (when the blower
// worked) and ends clean.
class BlowerGame : public ToolGameLayer {
  public:
    BlowerGame();

    void runBlowerAction();
    void updateBlower();

    bool isOver = false;  // the dog has started enjoying the air (once)

  private:
    void runGameAction() override { runBlowerAction(); }
    void updateTool() override { updateBlower(); }
    // The happy jump of the cheer, then the clean dog.
    void cheerPet() override;
    void afterCheer() override;
};

}  // namespace game
