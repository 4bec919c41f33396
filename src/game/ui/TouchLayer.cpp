#include "game/ui/TouchLayer.h"

namespace game {

TouchLayer::TouchLayer()
    : PopWinLayer({.type = PopWinDomain_type::PopWinType_warnDialog,
                   .tag = PopWinDomain_Tag::PopWinTag_touchMask_,
                   .opacity = 0}) {
    setName(PopWinDomain_Tag::PopWinTag_touchMask_);
}

}  // namespace game
