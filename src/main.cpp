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
#include "engine/FrameStats.h"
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
#include "platform/DesktopPlatform.h"
#include "platform/SettingsParser.h"
#include "platform/script/ScriptParser.h"
#include "platform/script/ScriptRunner.h"

namespace {

constexpr int kUsageError = 2;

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

engine::RendererKind rendererKind(const std::string& name) {
    if (name == "software") return engine::RendererKind::Software;
    if (name == "accelerated") return engine::RendererKind::Accelerated;
    return engine::RendererKind::Automatic;
}

// Fills `lines` from the script at `path` (none without one); otherwise the exit status, with a message.
int readScript(const std::string& path, std::vector<platform::ScriptLine>& lines) {
    if (path.empty()) return EXIT_SUCCESS;
    std::ifstream in(path);
    if (!in) {
        std::fprintf(stderr, "pupcare: cannot read the script %s\n", path.c_str());
        return kUsageError;
    }
    std::ostringstream text;
    text << in.rdbuf();
    auto parsed = platform::ScriptParser::parse(text.str());
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "pupcare: %s: %s\n", path.c_str(), parsed.error.c_str());
        return kUsageError;
    }
    lines = std::move(parsed.lines);
    return EXIT_SUCCESS;
}

// The game obeying a script on `backend`, whose sounds `recorded` keeps: on the virtual clock, drawing
// only for shots, or in a window's real-time loop, drawing every frame.
int replay(engine::SdlBackend& backend, engine::HeadlessAudio& recorded, const platform::Settings& settings,
           const std::vector<platform::ScriptLine>& lines, engine::SdlMainLoop* window) {
    // No browser pops up from a scripted run.
    platform::DesktopPlatform native(
        settings, [](const std::string& url) { engine::Log::print("headless: not opening ", url); });
    BridgeRecorder bridge(native);
    platform::PlatformUtil::setInstance(&bridge);
    AppScriptHooks hooks(backend, recorded, bridge, window);
    // Made before the start, so that the first checks see it.
    platform::ScriptRunner runner(hooks, settings.shotsDir);
    // From a whole second on, so that a script sees the same whole seconds on every run.
    if (!window) engine::WallClock::followEngineTime(std::floor(engine::WallClock::now()));
    startGame(backend, settings);
    engine::Director::getInstance().setDrawEveryTick(window != nullptr);
    auto outcome = runner.run(lines);
    stopGame();
    if (outcome.ok) return EXIT_SUCCESS;
    std::fprintf(stderr, "pupcare: %s: %s\n", settings.scriptPath.c_str(), outcome.message.c_str());
    return EXIT_FAILURE;
}

// Prints the frame monitor's summary when it goes.
struct FrameStatsRun {
    std::unique_ptr<engine::FrameStats> stats;
    ~FrameStatsRun() {
        if (stats) std::printf("%s\n", stats->summary().text().c_str());
    }
};

int runWindow(platform::Settings settings) {
    std::vector<platform::ScriptLine> lines;
    if (int status = readScript(settings.scriptPath, lines)) return status;
    TemporaryFolder scratch;
    if (settings.dataDir.empty()) settings.dataDir = scratch.path();
    engine::SdlCanvas::WindowOptions options;
    options.width = settings.windowWidth, options.height = settings.windowHeight;
    options.fullscreen = settings.fullscreen;
    options.renderer = rendererKind(settings.renderer);
    auto canvas = engine::SdlCanvas::createWindow(options);
    if (!canvas) {
        SDL_Quit();
        return EXIT_FAILURE;
    }
    int status = EXIT_SUCCESS;
    {
        FrameStatsRun frames;
        if (!settings.frameStatsPath.empty())
            frames.stats = engine::FrameStats::open(settings.frameStatsPath);
        auto& director = engine::Director::getInstance();
        if (settings.scriptPath.empty()) {
            engine::SdlBackend backend(canvas, std::make_unique<engine::SdlAudio>());
            platform::DesktopPlatform native(settings);
            platform::PlatformUtil::setInstance(&native);
            startGame(backend, settings);
            engine::SdlInput input(*canvas, director);
            engine::SdlMainLoop(input).run();
            stopGame();
        } else {
            auto audio = std::make_unique<engine::HeadlessAudio>();
            engine::HeadlessAudio& recorded = *audio;
            engine::SdlBackend backend(canvas, std::move(audio));
            engine::SdlInput input(*canvas, director);
            engine::SdlMainLoop loop(input);
            status = replay(backend, recorded, settings, lines, &loop);
        }
    }
    canvas.reset();
    SDL_Quit();
    return status;
}

int runHeadless(platform::Settings settings) {
    std::vector<platform::ScriptLine> lines;
    if (int status = readScript(settings.scriptPath, lines)) return status;
    TemporaryFolder scratch;
    if (settings.dataDir.empty()) settings.dataDir = scratch.path();

    auto canvas = engine::SdlCanvas::createOffscreen(settings.windowWidth, settings.windowHeight);
    if (!canvas) return EXIT_FAILURE;
    auto audio = std::make_unique<engine::HeadlessAudio>();
    engine::HeadlessAudio& recorded = *audio;
    engine::SdlBackend backend(canvas, std::move(audio));
    return replay(backend, recorded, settings, lines, nullptr);
}

// The build writes the generated pictures and animations into "res" beside the program.
std::string resourcesBesideProgram() {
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
    if (settings.resDir.empty()) settings.resDir = resourcesBesideProgram();
    return settings.headless ? runHeadless(settings) : runWindow(settings);
}
