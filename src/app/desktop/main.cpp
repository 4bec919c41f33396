// pupcare: flags and settings, then the game's entry sequence on the SDL backend, in a window with the
// real-time loop or headless on the virtual clock obeying a script.
#include <SDL.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "BuildInfo.h"
#include "app/StartGame.h"
#include "app/desktop/AppScriptHooks.h"
#include "app/desktop/BridgeRecorder.h"
#include "engine/Director.h"
#include "engine/FrameStats.h"
#include "engine/WallClock.h"
#include "engine/base/Log.h"
#include "engine/headless/HeadlessAudio.h"
#include "engine/nodes/Scene.h"
#include "engine/sdl/QuietStderr.h"
#include "engine/sdl/SdlAudio.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/sdl/SdlCanvas.h"
#include "engine/sdl/SdlInput.h"
#include "engine/sdl/SdlMainLoop.h"
#include "platform/GameTool.h"
#include "platform/SettingsParser.h"
#include "platform/desktop/DesktopPlatform.h"
#include "platform/desktop/LogFile.h"
#include "platform/script/ScriptParser.h"
#include "platform/script/ScriptRunner.h"

namespace {

// Exit codes, as --help lists them: 0 every line ran and every check held, 1 a check failed or the game
// could not start, 2 a bad flag, setting or script, 3 the shots folder cannot be made.
constexpr int kUsageError = 2;
// Behind the picture where the window's proportions differ from the game's: the cream of its rooms.
constexpr engine::Color4B kBackground{255, 244, 220, 255};
constexpr int kNoShotsFolder = 3;

// A scripted run without --data-dir must not touch the player's saved game.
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

void stopGame() {
    game::Game::stop();
    auto& director = engine::Director::getInstance();
    director.reset();
    director.setBackend(nullptr);
    platform::PlatformUtil::setInstance(nullptr);
    platform::PlatformUtil::setReportHandler(nullptr);
}

engine::RendererKind rendererKind(const std::string& name) {
    if (name == "software") return engine::RendererKind::Software;
    if (name == "accelerated") return engine::RendererKind::Accelerated;
    return engine::RendererKind::Automatic;
}

// Fills `lines` from the script at `path` (none without one); otherwise the exit status, with a message.
int readScript(const std::string& path, std::vector<platform::ScriptLine>& lines) {
    if (path.empty()) return EXIT_SUCCESS;
    std::error_code ec;
    std::ifstream in(path);
    if (!std::filesystem::is_regular_file(path, ec) || !in) {
        std::fprintf(stderr, "pupcare: cannot read the script %s (not a file that can be read)\n",
                     path.c_str());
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
    return outcome.noShotsFolder ? kNoShotsFolder : EXIT_FAILURE;
}

// Prints the frame monitor's summary when it goes.
struct FrameStatsRun {
    std::unique_ptr<engine::FrameStats> stats;
    ~FrameStatsRun() {
        if (stats) std::printf("%s\n", stats->summary().text().c_str());
    }
};

// A windowed run logs to the data folder, and to the terminal only when asked.
class LogToFile {
  public:
    LogToFile(const std::string& folder, bool verbose) : file_(folder) {
        engine::Log::setSink([this](std::string_view line) { file_.write(line); });
        engine::Log::setEcho(verbose);
    }
    ~LogToFile() {
        engine::Log::setSink(nullptr);
        engine::Log::setEcho(true);
    }
    LogToFile(const LogToFile&) = delete;
    LogToFile& operator=(const LogToFile&) = delete;

  private:
    platform::LogFile file_;
};

// Without a display SDL falls back to a driver that shows nothing: the game would play unseen for ever,
// writing to the player's saved game. Such a driver asked for by name (SDL_VIDEODRIVER) is meant.
bool hasDisplay() {
    {
        engine::QuietStderr quiet;
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    }
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    return (driver != "offscreen" && driver != "dummy") || (asked && driver == asked);
}

int runWindow(const platform::Settings& settings, const std::vector<platform::ScriptLine>& lines) {
    LogToFile log(settings.dataDir, settings.verbose);
    if (!hasDisplay()) {
        std::fputs("no display: pupcare needs a desktop session, or use --headless\n", stderr);
        SDL_Quit();
        return EXIT_FAILURE;
    }
    engine::SdlCanvas::WindowOptions options;
    options.width = settings.windowWidth, options.height = settings.windowHeight;
    options.fullscreen = settings.fullscreen;
    options.background = kBackground;
    options.icon = settings.resDir + "/icons/hicolor/128x128/apps/pupcare.png";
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
        engine::SdlInput input(*canvas, engine::Director::getInstance(), settings.platform == "android");
        if (settings.scriptPath.empty()) {
            engine::SdlBackend backend(canvas, std::make_unique<engine::SdlAudio>());
            platform::DesktopPlatform native(settings);
            platform::PlatformUtil::setInstance(&native);
            // The first frame shows at once; the launch's replies come while the logo plays.
            platform::GameTool::getInstance().repliesAtLaterFrames(true);
            startGame(backend, settings);
            engine::SdlMainLoop(input).run();
            stopGame();
        } else {
            auto audio = std::make_unique<engine::HeadlessAudio>();
            engine::HeadlessAudio& recorded = *audio;
            engine::SdlBackend backend(canvas, std::move(audio));
            engine::SdlMainLoop loop(input);
            status = replay(backend, recorded, settings, lines, &loop);
        }
    }
    canvas.reset();
    SDL_Quit();
    return status;
}

int runHeadless(const platform::Settings& settings, const std::vector<platform::ScriptLine>& lines) {
    auto canvas = engine::SdlCanvas::createOffscreen(settings.windowWidth, settings.windowHeight);
    if (!canvas) return EXIT_FAILURE;
    auto audio = std::make_unique<engine::HeadlessAudio>();
    engine::HeadlessAudio& recorded = *audio;
    engine::SdlBackend backend(canvas, std::move(audio));
    return replay(backend, recorded, settings, lines, nullptr);
}

// Where the pictures, sounds and animations may be: "res" beside the program, where the build writes
// them, then the installed folder.
std::vector<std::string> resourcePlaces() {
    char* base = SDL_GetBasePath();
    if (!base) return {};
    const std::filesystem::path folder(base);
    SDL_free(base);
    return {(folder / "res").string(), (folder / PUPCARE_RES_FROM_BIN).lexically_normal().string()};
}

bool holdsPictures(const std::string& folder) {
    std::error_code ec;
    for (std::filesystem::recursive_directory_iterator it(folder, ec), end; !ec && it != end;
         it.increment(ec))
        if (it->path().extension() == ".png" && it->is_regular_file(ec)) return true;
    return false;
}

// The one folder the game's pictures, sounds and animations come from: the one given (--res-dir or
// PUPCARE_RES_DIR), else the first of resourcePlaces() that exists, else none. A given folder that is
// missing or holds no pictures is an error, said in `error`.
std::string resourceFolder(const std::string& given, std::string& error) {
    if (!given.empty()) {
        std::error_code ec;
        if (!std::filesystem::is_directory(given, ec))
            error = "--res-dir " + given + ": no such folder";
        else if (!holdsPictures(given))
            error = "--res-dir " + given + ": holds no pictures (.png)";
        return error.empty() ? given : std::string();
    }
    for (const auto& place : resourcePlaces())
        if (std::filesystem::is_directory(place)) return place;
    return {};
}
}  // namespace

// Decoded pictures are large, short-lived blocks, many made on the read-ahead's worker thread. One
// malloc arena, and a fixed size above which a block is its own mapping (glibc otherwise raises it as
// big blocks are freed, after which they stay in the heap), so that a freed picture goes back to the
// system instead of into a second arena or a heap that only grows.
static void boundPictureMemory() {
#ifdef __GLIBC__
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
}

int main(int argc, char** argv) {
    boundPictureMemory();
    auto parsed =
        platform::SettingsParser::parse(std::vector<std::string>(argv + 1, argv + argc), std::getenv);
    if (parsed.help) {
        std::fputs(platform::SettingsParser::usage().c_str(), stdout);
        return EXIT_SUCCESS;
    }
    if (parsed.version) {
        std::puts("pupcare " PUPCARE_VERSION);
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
    if (settings.resDir.empty()) {
        std::string looked;
        for (const auto& p : resourcePlaces()) looked += (looked.empty() ? "" : ", ") + p;
        std::fprintf(stderr, "pupcare: no resources: looked in %s; name the folder with --res-dir\n",
                     looked.c_str());
        return EXIT_FAILURE;
    }
    std::vector<platform::ScriptLine> lines;
    if (int status = readScript(settings.scriptPath, lines)) return status;
    TemporaryFolder scratch;
    if (settings.dataDir.empty()) settings.dataDir = scratch.path();
    return settings.headless ? runHeadless(settings, lines) : runWindow(settings, lines);
}
