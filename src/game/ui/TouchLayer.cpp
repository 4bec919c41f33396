#include "game/ui/TouchLayer.h"

#include "game/ui/TapSparkle.h"

namespace game {

TouchLayer::TouchLayer()
    : PopWinLayer({.type = PopWinDomain_type::PopWinType_warnDialog,
                   .tag = PopWinDomain_Tag::PopWinTag_touchMask_,
                   .opacity = 0}) {
    setName(PopWinDomain_Tag::PopWinTag_touchMask_);
}

bool TouchLayer::onTouchBegan(const engine::Touch& touch) {
    TapSparkle::at(touch.getLocation());
    return true;
}

}  // namespace game
