#pragma once

#include "game/packages/base/PopWinLayer.h"

namespace game {

// The question whether to leave the game, asked by the back key on the main screens. A high-permission
// popup: while it is open nothing else pops up and the back key does nothing.
class PopWin_exitGameLayer : public PopWinLayer {
  public:
    static engine::Ptr<PopWin_exitGameLayer> create() { return engine::make<PopWin_exitGameLayer>(); }
    PopWin_exitGameLayer();
    // What the back key of the main screens does: presents a new one, unless a popup is in the way.
    static bool present();

    // OK: asks the native layer to end the app.
    void exitGameFunc();
    void initLayer() override;
};

}  // namespace game
