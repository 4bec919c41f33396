// pupcare: flags and settings, then a window with the real-time loop, or a headless run on the virtual
// clock obeying a script.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "Showcase.h"
#include "ShowcaseScriptHooks.h"
#include "engine/Director.h"
#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/headless/HeadlessAudio.h"
#include "engine/sdl/SdlAudio.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/sdl/SdlCanvas.h"
#include "engine/sdl/SdlInput.h"
#include "engine/sdl/SdlMainLoop.h"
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

void setUpDirector(engine::SdlBackend& backend, const platform::Settings& settings) {
    auto& director = engine::Director::getInstance();
    director.setBackend(&backend);
    director.setWinSize(backend.canvas().sizeInPoints());
    director.getFileUtils().setWritablePath(settings.dataDir);
}

void tearDownDirector() {
    auto& director = engine::Director::getInstance();
    director.reset();
    director.setBackend(nullptr);
}

int runWindow(const platform::Settings& settings) {
    engine::SdlCanvas::WindowOptions options;
    options.width = settings.windowWidth, options.height = settings.windowHeight;
    options.fullscreen = settings.fullscreen;
    auto canvas = engine::SdlCanvas::createWindow(options);
    if (!canvas) return EXIT_FAILURE;
    {
        engine::SdlBackend backend(canvas, std::make_unique<engine::SdlAudio>());
        setUpDirector(backend, settings);
        Showcase showcase(backend);
        engine::SdlInput input(*canvas, engine::Director::getInstance().getEventDispatcher());
        input.setLifecycle({[&] { showcase.didEnterBackground(); }, [&] { showcase.willEnterForeground(); }});
        showcase.start();
        engine::SdlMainLoop(input).run();
        tearDownDirector();
    }
    canvas.reset();
    SDL_Quit();
    return EXIT_SUCCESS;
}

int runHeadless(platform::Settings settings) {
    std::vector<platform::ScriptLine> lines;
    if (!settings.scriptPath.empty()) {
        std::ifstream in(settings.scriptPath);
        if (!in) {
            std::fprintf(stderr, "pupcare: cannot read the script %s\n", settings.scriptPath.c_str());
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
    engine::SdlBackend backend(canvas, std::move(audio));
    setUpDirector(backend, settings);
    engine::Director::getInstance().setDrawEveryTick(false);

    Showcase showcase(backend);
    ShowcaseScriptHooks hooks(showcase, backend, recorded);
    platform::ScriptRunner::Outcome outcome;
    {
        // Made before the start, so that the first checks see it.
        platform::ScriptRunner runner(hooks, settings.shotsDir);
        showcase.start();
        outcome = runner.run(lines);
    }
    tearDownDirector();
    if (!outcome.ok) {
        std::fprintf(stderr, "pupcare: %s: %s\n", settings.scriptPath.c_str(), outcome.message.c_str());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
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
    return parsed.settings.headless ? runHeadless(parsed.settings) : runWindow(parsed.settings);
}
