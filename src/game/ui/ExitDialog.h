#pragma once

#include "game/ui/PopWinLayer.h"

namespace game {

// The question whether to leave the game, asked by the back key on the main screens. A high-permission
// popup: while it is open nothing else pops up and the back key does nothing.
class ExitDialog : public PopWinLayer {
  public:
    static engine::Ptr<ExitDialog> create() { return engine::make<ExitDialog>(); }
    ExitDialog();
    // What the back key of the main screens does: presents a new one, unless a popup is in the way.
    static bool present();

    // OK: asks the native layer to end the app.
    void exitGameFunc();
    void initLayer() override;
};

}  // namespace game
