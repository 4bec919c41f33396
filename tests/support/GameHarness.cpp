#include "support/GameHarness.h"

#include <filesystem>
#include <stdexcept>

#include "game/GameEntry.h"
#include "game/packages/managers/GBEventManager.h"
#include "game/packages/managers/SchedulerManager.h"
#include "game/packages/managers/UIEventManager.h"
#include "platform/PlatformUtil.h"

namespace test {

namespace {
std::string makeTempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "pupcare-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("GameHarness: no temporary folder");
    return pattern;
}
}  // namespace

GameHarness::GameHarness(engine::Size winSize) : EngineHarness(winSize) {
    resetGame();
    native_.setAnswer("getSystemInfo", kSystemInfo);
    native_.setAnswer("getLanguage", "3");
    platform::PlatformUtil::setInstance(&native_);
    settings_.headless = true;
    settings_.dataDir = makeTempDir();
    settings_.windowWidth = int(winSize.width);
    settings_.windowHeight = int(winSize.height);
}

GameHarness::~GameHarness() {
    resetGame();
    platform::PlatformUtil::setInstance(nullptr);
    platform::PlatformUtil::setLuaHandler(nullptr);
    std::error_code ec;
    std::filesystem::remove_all(settings_.dataDir, ec);
}

bool GameHarness::boot() {
    return game::GameEntry::start(settings_);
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
    game::SchedulerManager::instance().reset();
    game::GBEventManager::instance().reset();
    game::UIEventManager::instance().reset();
}

}  // namespace test
