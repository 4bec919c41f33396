#include "support/GameHarness.h"

#include <cstdlib>
#include <filesystem>

#include "engine/files/FileUtils.h"
#include "game/app/entitys/PlayerEntity.h"
#include "game/app/manager/SQLManager.h"
#include "game/packages/base/PopWinUiManager.h"
#include "game/packages/managers/GBEventManager.h"
#include "game/packages/managers/SchedulerManager.h"
#include "game/packages/managers/SoundManager.h"
#include "game/packages/managers/UIEventManager.h"
#include "game/packages/managers/UILayerManager.h"
#include "game/packages/util/GameTools.h"

namespace test {

GameHarness::GameHarness(engine::Size winSize) : EngineHarness(winSize) {
    resetGame();
    game::UILayerManager::instance().setRootNode(scene());
    std::string pattern = (std::filesystem::temp_directory_path() / "pupcare-test-XXXXXX").string();
    if (mkdtemp(pattern.data())) director().getFileUtils().setWritablePath(pattern);
    writablePath_ = director().getFileUtils().getWritablePath();
}

GameHarness::~GameHarness() {
    resetGame();
    std::error_code ec;
    if (!writablePath_.empty()) std::filesystem::remove_all(writablePath_, ec);
}

void GameHarness::resetGame() {
    game::PopWinUiManager::reset();
    game::UILayerManager::instance().reset();
    game::SchedulerManager::instance().reset();
    game::GBEventManager::instance().reset();
    game::UIEventManager::instance().reset();
    game::GameTools::reset();
    game::SQLManager::reset();
    game::SoundManager::instance().reset();
    game::PlayerEntity::instance().initData();
}

}  // namespace test
