#include "support/GameHarness.h"

#include "game/packages/base/PopWinUiManager.h"
#include "game/packages/managers/GBEventManager.h"
#include "game/packages/managers/SchedulerManager.h"
#include "game/packages/managers/UIEventManager.h"
#include "game/packages/managers/UILayerManager.h"

namespace test {

GameHarness::GameHarness(engine::Size winSize) : EngineHarness(winSize) {
    resetGame();
    game::UILayerManager::instance().setRootNode(scene());
}

GameHarness::~GameHarness() {
    resetGame();
}

void GameHarness::resetGame() {
    game::PopWinUiManager::reset();
    game::UILayerManager::instance().reset();
    game::SchedulerManager::instance().reset();
    game::GBEventManager::instance().reset();
    game::UIEventManager::instance().reset();
}

}  // namespace test
