// pupcare: flags and settings, then the game's entry sequence on the SDL backend, in a window with the
// real-time loop or headless on the virtual clock obeying a script.
#include <SDL.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "AppScriptHooks.h"
#include "BridgeRecorder.h"
#include "engine/Director.h"
#include "engine/WallClock.h"
#include "engine/base/Log.h"
#include "engine/headless/HeadlessAudio.h"
#include "engine/nodes/Scene.h"
#include "engine/sdl/SdlAudio.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/sdl/SdlCanvas.h"
#include "engine/sdl/SdlInput.h"
#include "engine/sdl/SdlMainLoop.h"
#include "game/GameEntry.h"
#include "game/packages/base/PopWinUiManager.h"
#include "game/packages/managers/UILayerManager.h"
#include "platform/SettingsParser.h"
#include "platform/desktop/DesktopPlatform.h"
#include "platform/script/ScriptParser.h"
#include "platform/script/ScriptRunner.h"

namespace {

// Exit codes, as --help lists them: 0 every line ran and every check held, 1 a check failed or the game
// could not start, 2 a bad flag, setting or script, 3 the shots folder cannot be made.
constexpr int kUsageError = 2;
constexpr int kNoShotsFolder = 3;

// A headless run without --data-dir must not touch the player's saved game.
class TemporaryFolder {
  public:
    TemporaryFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "pupcare-XXXXXX").string();
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    const std::string& path() const { return path_; }

  private:
    std::string path_;
};

// The entry sequence on this backend.
void startGame(engine::SdlBackend& backend, const platform::Settings& settings) {
    auto& director = engine::Director::getInstance();
    director.setBackend(&backend);
    director.setWinSize(backend.canvas().sizeInPoints());
    game::GameEntry::start(settings);
}

void stopGame() {
    // The screen stack and the popups hold nodes, whose textures must go while their renderer lives.
    game::PopWinUiManager::reset();
    game::UILayerManager::instance().reset();
    auto& director = engine::Director::getInstance();
    director.reset();
    director.setBackend(nullptr);
    platform::PlatformUtil::setInstance(nullptr);
    platform::PlatformUtil::setLuaHandler(nullptr);
}

int runWindow(const platform::Settings& settings) {
    engine::SdlCanvas::WindowOptions options;
    options.width = settings.windowWidth, options.height = settings.windowHeight;
    options.fullscreen = settings.fullscreen;
    auto canvas = engine::SdlCanvas::createWindow(options);
    if (!canvas) {
        SDL_Quit();
        return EXIT_FAILURE;
    }
    {
        engine::SdlBackend backend(canvas, std::make_unique<engine::SdlAudio>());
        platform::DesktopPlatform native(settings);
        platform::PlatformUtil::setInstance(&native);
        startGame(backend, settings);
        engine::SdlInput input(*canvas, engine::Director::getInstance());
        engine::SdlMainLoop(input).run();
        stopGame();
    }
    canvas.reset();
    SDL_Quit();
    return EXIT_SUCCESS;
}

int runHeadless(platform::Settings settings) {
    std::vector<platform::ScriptLine> lines;
    if (!settings.scriptPath.empty()) {
        std::error_code ec;
        std::ifstream in(settings.scriptPath);
        if (!std::filesystem::is_regular_file(settings.scriptPath, ec) || !in) {
            std::fprintf(stderr, "pupcare: cannot read the script %s (not a file that can be read)\n",
                         settings.scriptPath.c_str());
            return kUsageError;
        }
        std::ostringstream text;
        text << in.rdbuf();
        auto parsed = platform::ScriptParser::parse(text.str());
        if (!parsed.error.empty()) {
            std::fprintf(stderr, "pupcare: %s: %s\n", settings.scriptPath.c_str(), parsed.error.c_str());
            return kUsageError;
        }
        lines = std::move(parsed.lines);
    }
    TemporaryFolder scratch;
    if (settings.dataDir.empty()) settings.dataDir = scratch.path();

    auto canvas = engine::SdlCanvas::createOffscreen(settings.windowWidth, settings.windowHeight);
    if (!canvas) return EXIT_FAILURE;
    auto audio = std::make_unique<engine::HeadlessAudio>();
    engine::HeadlessAudio& recorded = *audio;
    platform::ScriptRunner::Outcome outcome;
    {
        engine::SdlBackend backend(canvas, std::move(audio));
        // No browser pops up from a run without a display.
        platform::DesktopPlatform native(
            settings, [](const std::string& url) { engine::Log::print("headless: not opening ", url); });
        BridgeRecorder bridge(native);
        platform::PlatformUtil::setInstance(&bridge);
        AppScriptHooks hooks(backend, recorded, bridge);
        // Made before the start, so that the first checks see it.
        platform::ScriptRunner runner(hooks, settings.shotsDir);
        // From a whole second on, so that a script sees the same whole seconds on every run.
        engine::WallClock::followEngineTime(std::floor(engine::WallClock::now()));
        startGame(backend, settings);
        engine::Director::getInstance().setDrawEveryTick(false);
        outcome = runner.run(lines);
        stopGame();
    }
    if (!outcome.ok) {
        std::fprintf(stderr, "pupcare: %s: %s\n", settings.scriptPath.c_str(), outcome.message.c_str());
        return outcome.noShotsFolder ? kNoShotsFolder : EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

bool holdsPictures(const std::string& folder) {
    std::error_code ec;
    for (std::filesystem::recursive_directory_iterator it(folder, ec), end; !ec && it != end;
         it.increment(ec))
        if (it->path().extension() == ".png" && it->is_regular_file(ec)) return true;
    return false;
}

// The one folder the game's pictures, sounds and animations come from: the one given (--res-dir or
// PUPCARE_RES_DIR), else "res" beside the program, where the build writes the generated ones. A given
// folder that is missing or holds no pictures is an error, said in `error`.
std::string resourceFolder(const std::string& given, std::string& error) {
    if (!given.empty()) {
        std::error_code ec;
        if (!std::filesystem::is_directory(given, ec))
            error = "--res-dir " + given + ": no such folder";
        else if (!holdsPictures(given))
            error = "--res-dir " + given + ": holds no pictures (.png)";
        return error.empty() ? given : std::string();
    }
    char* base = SDL_GetBasePath();
    if (!base) return {};
    std::string folder = std::string(base) + "res";
    SDL_free(base);
    return std::filesystem::is_directory(folder) ? folder : std::string();
}

}  // namespace

int main(int argc, char** argv) {
    auto parsed =
        platform::SettingsParser::parse(std::vector<std::string>(argv + 1, argv + argc), std::getenv);
    if (parsed.help) {
        std::fputs(platform::SettingsParser::usage().c_str(), stdout);
        return EXIT_SUCCESS;
    }
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "pupcare: %s\nTry 'pupcare --help'.\n", parsed.error.c_str());
        return kUsageError;
    }
    platform::Settings& settings = parsed.settings;
    std::string error;
    settings.resDir = resourceFolder(settings.resDir, error);
    if (!error.empty()) {
        std::fprintf(stderr, "pupcare: %s\n", error.c_str());
        return kUsageError;
    }
    return settings.headless ? runHeadless(settings) : runWindow(settings);
}
