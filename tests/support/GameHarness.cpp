#include "support/GameHarness.h"

#include "game/packages/managers/GBEventManager.h"
#include "game/packages/managers/SchedulerManager.h"
#include "game/packages/managers/UIEventManager.h"
#include "game/packages/util/GameTools.h"

namespace test {

GameHarness::GameHarness(engine::Size winSize) : EngineHarness(winSize) {
    resetGame();
}

GameHarness::~GameHarness() {
    resetGame();
}

void GameHarness::resetGame() {
    game::SchedulerManager::instance().reset();
    game::GBEventManager::instance().reset();
    game::UIEventManager::instance().reset();
    game::GameTools::reset();
}

}  // namespace test
