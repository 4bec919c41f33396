#pragma once

#include "game/care/ToolGameLayer.h"

namespace game {

// The shower sprays down and to the left of the tool: it leaves drops and takes dirt and foam away.
class ShowerGame : public ToolGameLayer {
  public:
    ShowerGame();

    void runShowerAction();
    void updateShower();

  private:
    void runGameAction() override { runShowerAction(); }
    void updateTool() override { updateShower(); }
};

}  // namespace game
