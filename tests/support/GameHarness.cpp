/*
 * Empties the game's process-wide singletons around each test and gives the entry sequence a
 * temporary data folder and scripted native answers. The constructor only prepares these, so a
 * test can still change the settings or the answers before boot() starts the game. The destructor
 * stops the game before it takes the native layer and the folder away.
 */
#include "support/GameHarness.h"

#include <cstdlib>
#include <filesystem>

#include "engine/Preloader.h"
#include "engine/files/FileUtils.h"
#include "game/Game.h"
#include "game/store/ParentEntity.h"
#include "game/store/PlayerEntity.h"
#include "game/store/SQLManager.h"
#include "game/ui/GBEventManager.h"
#include "game/ui/GameTools.h"
#include "game/ui/PopWinUiManager.h"
#include "game/ui/SchedulerManager.h"
#include "game/ui/SoundManager.h"
#include "game/ui/UIEventManager.h"
#include "game/ui/UILayerManager.h"
#include "platform/GameTool.h"
#include "platform/PlatformUtil.h"

namespace test {

GameHarness::GameHarness(engine::Size winSize) : EngineHarness(winSize) {
    resetGame();
    game::UILayerManager::instance().setRootNode(scene());
    // mkdtemp fills in the X's in place, so `pattern` holds the real folder name when it is passed
    // on.
    std::string pattern = (std::filesystem::temp_directory_path() / "pupcare-test-XXXXXX").string();
    if (mkdtemp(pattern.data())) director().getFileUtils().setWritablePath(pattern);
    writablePath_ = director().getFileUtils().getWritablePath();

    native_.setAnswer("getSystemInfo", kSystemInfo);
    native_.setAnswer("getLanguage", "3");
    platform::PlatformUtil::setInstance(&native_);
    settings_.headless = true;
    settings_.dataDir = writablePath_;
    settings_.resDir = PUPCARE_RES_DIR;
    settings_.windowWidth = int(winSize.width);
    settings_.windowHeight = int(winSize.height);
}

GameHarness::~GameHarness() {
    resetGame();
    // `native_` is destroyed after this body, so the global pointer to it is dropped first.
    platform::PlatformUtil::setInstance(nullptr);
    platform::PlatformUtil::setReportHandler(nullptr);
    // With `ec`, remove_all reports a failed delete instead of throwing a filesystem_error, which
    // would end the program from a destructor.
    std::error_code ec;
    if (!writablePath_.empty()) std::filesystem::remove_all(writablePath_, ec);
}

bool GameHarness::boot() {
    return game::Game::start(settings_);
}

void GameHarness::background() {
    director().applicationDidEnterBackground();
}
void GameHarness::foreground() {
    director().applicationWillEnterForeground();
}
void GameHarness::nativeReport(const std::string& json) {
    platform::PlatformUtil::callLua(json);
}

void GameHarness::resetGame() {
    game::Game::stop();
    game::SchedulerManager::instance().reset();
    game::GBEventManager::instance().reset();
    game::UIEventManager::instance().reset();
    game::GameTools::reset();
    game::SoundManager::instance().reset();
    game::PlayerEntity::instance().initData();
    game::ParentEntity::instance().initData();
}

// An idle preloader costs no frame. Reaching the limit of 600 frames returns silently.
void GameHarness::settlePreloads() {
    auto& preloader = director().getPreloader();
    for (int frames = 0; !preloader.isIdle() && frames < 600; ++frames) {
        preloader.waitForPictures();
        frame();
    }
}

}  // namespace test
