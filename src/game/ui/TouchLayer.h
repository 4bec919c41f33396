#pragma once

#include "game/ui/PopWinLayer.h"

namespace game {

// The touch mask: an invisible high-permission popup that swallows every touch while it is attached,
// and while presented keeps other popups and the back key out.
class TouchLayer : public PopWinLayer {
  public:
    static engine::Ptr<TouchLayer> create() { return engine::make<TouchLayer>(); }
    TouchLayer();
};

}  // namespace game
