#include "game/ui/ScreenTaps.h"

#include "engine/input/EventListener.h"
#include "game/ui/BaseScreenLayer.h"
#include "game/ui/PopWinUiManager.h"
#include "game/ui/TapSparkle.h"
#include "game/ui/UILayerManager.h"

namespace game {

namespace {
// Below every other child of the screen: touches reach it last.
constexpr int kBeneathAll = -10000;
}  // namespace

void ScreenTaps::addTo(BaseScreenLayer& screen, PropAnswer props) {
    auto taps = engine::make<ScreenTaps>();
    auto listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [&screen, props = std::move(props)](const engine::Touch& touch) {
        if (UILayerManager::instance().getRecentLayer() != &screen) return false;
        // A popup over the screen (the parents' gate) has the touch to itself.
        if (!PopWinUiManager::Dialog_PermissionHigh.empty() || !PopWinUiManager::Dialog_PermissionLow.empty())
            return false;
        const engine::Vec2 at = touch.getLocation();
        if (!props || !props(at)) TapSparkle::at(at);
        return true;
    };
    taps->addEventListener(listener);
    screen.addChild(taps, kBeneathAll);
}

}  // namespace game
