#pragma once

#include "game/ui/PopWinLayer.h"

namespace game {

// The touch mask: an invisible high-permission popup that swallows every touch while it is attached,
// answering each with the sparkle, and while presented keeps other popups and the back key out.
class TouchLayer : public PopWinLayer {
  public:
    static engine::Ptr<TouchLayer> create() { return engine::make<TouchLayer>(); }
    TouchLayer();
    // Nothing gets through, but the child sees and hears the touch.
    bool onTouchBegan(const engine::Touch& touch) override;
};

}  // namespace game
