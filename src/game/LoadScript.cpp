#include "game/LoadScript.h"

#include <exception>
#include <stdexcept>
#include <string>

#include "game/Lifecycle.h"
#include "game/native/GlobalV.h"
#include "game/store/ParentEntity.h"
#include "game/store/PlayTimeKeeper.h"
#include "game/store/PlayerEntity.h"
#include "game/ui/GBEventManager.h"
#include "game/ui/GameTools.h"
#include "game/ui/PopWinUiManager.h"
#include "game/ui/SchedulerManager.h"
#include "game/ui/SoundManager.h"
#include "game/ui/UIEventManager.h"
#include "game/ui/UILayerManager.h"

namespace game {

const std::vector<LoadScript::Module>& LoadScript::modules() {
    // Modules without a load step take part only in the order; the managers made from BaseManager set
    // themselves up at their first use.
    static const std::vector<Module> list = {
        {"packages/util/GlobalV",
         [](const platform::Settings& settings) {
             GlobalV = GlobalValues{};
             GlobalV.connectUtil = ConnectUtil::forHost(settings.promoUrl);
             GlobalV.socialUrl = settings.socialUrl;
             GlobalV.contactLines = settings.contactLines;
             GlobalV.languageFromSetting = !settings.language.empty();
         }},
        // Reads the window now, before any screen exists.
        {"packages/util/GameTools",
         [](const platform::Settings& settings) {
             GameTools::reset();
             GameTools::getInstance().setAndroid(settings.platform == "android");
         }},
        {"packages/util/common", [](const platform::Settings&) { common::load(); }},
        {"packages/util/sql", nullptr},
        {"packages/util/NativeBridge", nullptr},
        {"packages/base/baseLayer/BaseScreenLayer", nullptr},
        {"packages/base/baseManager/BaseManager", nullptr},
        {"packages/base/basePopwinLayer/BaseDialogLayer", nullptr},
        {"packages/base/basePopwinLayer/PopWinDomain", nullptr},
        {"packages/base/basePopwinLayer/PopWinUIManager",
         [](const platform::Settings&) { PopWinUiManager::getInstance(); }},
        {"packages/base/basePopwinLayer/BasePopwinLayer", nullptr},
        {"packages/base/basePopwinLayer/PopWinLayer", nullptr},
        {"app/views/popwins/ExitDialog", nullptr},
        {"app/views/popwins/PromoteLayerPop", nullptr},
        {"app/manager/resManager/ResManager", nullptr},
        {"app/manager/sqlManager/SQLDomain", nullptr},
        {"app/manager/sqlManager/SQLManager", nullptr},
        {"app/entitys/PlayerEntity/PlayerEntity",
         [](const platform::Settings&) { PlayerEntity::instance(); }},
        {"app/entitys/ParentEntity/ParentEntity",
         [](const platform::Settings& settings) {
             ParentEntity::instance().initData();
             PlayTimeKeeper::secondsPerMinute = settings.playMinuteSeconds;
         }},
        {"packages/managers/GBEventManager", [](const platform::Settings&) { GBEventManager::instance(); }},
        {"packages/managers/UIEventManager", [](const platform::Settings&) { UIEventManager::instance(); }},
        {"packages/managers/UILayerManager", [](const platform::Settings&) { UILayerManager::instance(); }},
        {"packages/managers/SchedulerManager",
         [](const platform::Settings&) { SchedulerManager::instance(); }},
        {"packages/managers/SoundManager", [](const platform::Settings&) { SoundManager::instance(); }},
        {"app/views/layers/LaunchLayer/LaunchLayer", nullptr},
        {"app/views/layers/MainLayer/MainLayer", nullptr},
        {"app/views/layers/ParentControlLayer/ParentControl", nullptr},
        {"app/views/layers/ParentControlLayer/ParentControlLayer", nullptr},
        {"app/views/widgets/TouchLayer", nullptr},
        {"app/views/layers/RateLayer/RateLayer", nullptr},
        {"app/views/layers/GameLayer/ChooseLayer", nullptr},
        {"app/views/layers/GameLayer/AreaLayer", nullptr},
        {"app/views/layers/GameLayer/UIProgresser", nullptr},
        {"app/views/layers/GameLayer/Area/BathRoomArea", nullptr},
        {"app/views/layers/GameLayer/Area/ParlourRoomArea", nullptr},
        {"app/views/layers/GameLayer/Area/YardRoomArea", nullptr},
        {"app/views/layers/GameLayer/Game/BallGame", nullptr},
        {"app/views/layers/GameLayer/Game/SoapGame", nullptr},
        {"app/views/layers/GameLayer/Game/BrushGame", nullptr},
        {"app/views/layers/GameLayer/Game/ShowerGame", nullptr},
        {"app/views/layers/GameLayer/Game/BlowerGame", nullptr},
        {"app/views/layers/GameLayer/Game/FoodGame", nullptr},
        {"app/views/layers/GameLayer/Game/BiscuitGame", nullptr},
        {"app/views/layers/GameLayer/Game/FrisbeeGame", nullptr},
        {"app/views/layers/GameLayer/Game/MilkGame", nullptr},
        {"app/views/layers/GameLayer/Game/RagGame", nullptr},
        {"app/views/layers/GameLayer/Game/TeaseGame", nullptr},
        {"app/views/layers/GameLayer/Game/PalmGame", nullptr},
        {"app/views/layers/GameLayer/Game/WaterGame", nullptr},
        {"app/views/widgets/GameLayer/BowlNode", nullptr},
        {"app/views/widgets/GameLayer/GameNode", nullptr},
        {"app/views/widgets/GameLayer/FuncListNode", nullptr},
        {"app/views/widgets/GameLayer/GameListNode", nullptr},
        {"app/views/widgets/GameLayer/PetNode", nullptr},
    };
    return list;
}

void LoadScript::run(const platform::Settings& settings) {
    for (const Module& m : modules()) {
        if (!m.load) continue;
        try {
            m.load(settings);
        } catch (...) {
            std::throw_with_nested(std::runtime_error("loading " + std::string(m.path)));
        }
    }
}

}  // namespace game
