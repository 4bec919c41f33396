#include "game/LoadScript.h"

#include <exception>
#include <stdexcept>
#include <string>

#include "game/packages/managers/GBEventManager.h"
#include "game/packages/managers/SchedulerManager.h"
#include "game/packages/managers/UIEventManager.h"
#include "game/packages/util/GlobalV.h"
#include "game/packages/util/common.h"

namespace game {

const std::vector<LoadScript::Module>& LoadScript::modules() {
    static const std::vector<Module> list = {
        {"packages/util/GlobalV",
         [](const platform::Settings& settings) {
             GlobalV = GlobalValues{};
             GlobalV.connectUtil = ConnectUtil::forHost(settings.promoUrl);
         }},
        {"packages/util/common", [](const platform::Settings&) { common::load(); }},
        {"packages/managers/GBEventManager", [](const platform::Settings&) { GBEventManager::instance(); }},
        {"packages/managers/UIEventManager", [](const platform::Settings&) { UIEventManager::instance(); }},
        {"packages/managers/SchedulerManager",
         [](const platform::Settings&) { SchedulerManager::instance(); }},
    };
    return list;
}

void LoadScript::run(const platform::Settings& settings) {
    for (const Module& m : modules()) {
        try {
            m.load(settings);
        } catch (...) {
            std::throw_with_nested(std::runtime_error("loading " + std::string(m.path)));
        }
    }
}

}  // namespace game
