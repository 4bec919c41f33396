#pragma once

#include "game/care/ToolGameLayer.h"

namespace game {

// The brush works the lather under it into big foam; where there is no lather it makes none.
class BrushGame : public ToolGameLayer {
  public:
    BrushGame();

    void updateBrush();

  private:
    void updateTool() override { updateBrush(); }
};

}  // namespace game
