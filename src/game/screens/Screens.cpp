#include "game/screens/Screens.h"

#include "game/screens/BedtimeLayer.h"
#include "game/screens/ChooseLayer.h"
#include "game/screens/MainLayer.h"
#include "game/screens/UIProgresser.h"
#include "game/ui/ScreenMakers.h"

namespace game {

void installScreens() {
    constexpr float kEmpty = 0, kFull = 100;
    ScreenMakers& makers = screenMakers();
    makers.home = [] { return engine::Ptr<BaseScreenLayer>(MainLayer::create()); };
    makers.choose = [] { return engine::Ptr<BaseScreenLayer>(ChooseLayer::create()); };
    makers.transition = [](const std::string& from, const std::string& to, bool isPopLayer) {
        return engine::Ptr<PopWinLayer>(UIProgresser::create(kEmpty, kFull, from, to, isPopLayer));
    };
    makers.bedtime = [] {
        if (!BedtimeLayer::isShowing()) BedtimeLayer::begin();
    };
    makers.isBedtime = [] { return BedtimeLayer::isShowing(); };
}

}  // namespace game
