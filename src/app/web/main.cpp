// pupcare in a web browser: settings from the page's address, the data folder loaded from IndexedDB,
// then the game's entry sequence on the SDL backend in a canvas the size of the viewport, a piece per
// task of the page, then the browser's frame loop. Log lines go to the browser's console; window.pupcare
// answers a test's questions (the top screen, the launch count, the work of a frame).
#include <emscripten.h>
#include <emscripten/console.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/StartGame.h"
#include "engine/Director.h"
#include "engine/base/Log.h"
#include "engine/sdl/SdlAudio.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/sdl/SdlCanvas.h"
#include "engine/sdl/SdlInput.h"
#include "engine/web/WebCanvas.h"
#include "engine/web/WebMainLoop.h"
#include "game/Game.h"
#include "game/StartUp.h"
#include "game/ui/GameTools.h"
#include "platform/PageFlags.h"
#include "platform/SettingsParser.h"
#include "platform/web/WebPlatform.h"
#include "platform/web/WebStorage.h"

// In page.js.
extern "C" {
char* pupcare_page_flags();
char* pupcare_page_config();
void pupcare_install_test_hook();
int pupcare_packs_wait(const char* language, int pastLaunch);
int pupcare_stage_here(const char* stage, int needed);
int pupcare_sound_before_touch();
void pupcare_start_in_tasks();
}

namespace {

constexpr const char* kDataDir = "/data";
constexpr const char* kResDir = "/res";
// How a tune that starts late (its pack arrived, or the audio device opened at the first touch) comes in.
constexpr int kFadeInMs = 1500;

// What lives as long as the page: the browser keeps calling the loop after main returns.
struct Page {
    platform::Settings settings;
    std::shared_ptr<engine::SdlCanvas> canvas;
    std::unique_ptr<engine::SdlBackend> backend;
    engine::SdlAudio* audio = nullptr;  // the backend's
    std::unique_ptr<platform::WebPlatform> native;
    std::optional<game::StartUp::Steps> game;
    bool gameStepsDone = false;
    std::unique_ptr<engine::SdlInput> input;
    std::unique_ptr<engine::WebMainLoop> loop;
};
Page page;

// The page fetches the game's resources in packs, a pack's files landing in the resource folder as it
// arrives (page/app.js): the game waits while the start packs of the language it shows are missing,
// when the launch makes way for home while the home screen's are (they download while its logo
// plays), and once past the launch while those or the rooms' are.
bool mustWait() {
    const std::string top = game::Game::topScreenName();
    const bool pastLaunch = !top.empty() && top != "LaunchLayer";
    const std::string language = game::GameTools::getInstance().getCurLanguageDict(false);
    return pupcare_packs_wait(language.c_str(), pastLaunch ? 1 : 0) != 0;
}

std::string taken(char* text) {
    std::unique_ptr<char, decltype(&std::free)> owned(text, std::free);
    return owned ? owned.get() : "";
}

// The installed configuration's flags, then those the page's query may give: "?language=2&seed=7" is
// "--language=2 --seed=7" (PageFlags says which a link may set).
std::vector<std::string> pageFlags() {
    std::vector<std::string> flags = platform::PageFlags::fromConfig(taken(pupcare_page_config()));
    std::vector<std::string> address;
    std::istringstream lines(taken(pupcare_page_flags()));
    for (std::string flag; std::getline(lines, flag);) address.push_back(flag);
    for (std::string& flag : platform::PageFlags::fromAddress(address)) flags.push_back(std::move(flag));
    return flags;
}

// A picture drawn at up to 1.5 times the design's resolution looks as sharp to a child at arm's length
// as one at the screen's full density, and costs a slow tablet half the pixels or less.
constexpr double kSharpest = 1.5;
// Held upright, the game shows only its "turn me" cover, soft shapes on a plain colour that lose nothing
// at a pixel to a CSS pixel; and a browser without a GPU reads every frame of its turning back on the
// page's thread, at a cost that follows the pixels (a third of a dpr-1.75 phone's).
constexpr double kSharpestUpright = 1;

// The start-up's pieces, each in a task of its own (pupcare_start_next): one long task would hold the
// page's thread for the whole of it, V8 compiling each function of the program at its first call.
void openWindow() {
    engine::WebCanvas::limitPixels(
        kSharpest * game::GameTools::designWidth * kSharpest * game::GameTools::designHeight,
        kSharpestUpright);
    engine::Size viewport = engine::WebCanvas::viewport();
    engine::SdlCanvas::WindowOptions options;
    options.width = int(viewport.width), options.height = int(viewport.height);
    page.canvas = engine::SdlCanvas::createWindow(options);
    if (page.canvas) engine::WebCanvas::keepWhole(viewport);
}

void makeBackend() {
    // Making the browser's audio context is some 60 ms of the start-up; where the page may not sound
    // before a touch anyway, it is made at the first (firsttouch.js, pupcare_open_audio).
    auto audio = std::make_unique<engine::SdlAudio>(
        pupcare_sound_before_touch() ? engine::SdlAudio::Opening::Now : engine::SdlAudio::Opening::AtOpen);
    page.audio = audio.get();
    page.backend = std::make_unique<engine::SdlBackend>(page.canvas, std::move(audio));
    page.native = std::make_unique<platform::WebPlatform>(page.settings);
    platform::PlatformUtil::setInstance(page.native.get());
    engine::Director::getInstance().setSafeInsets(engine::WebCanvas::safeInsets());
    game::Game::setHomeArrived([](bool needed) { return pupcare_stage_here("home", needed ? 1 : 0) != 0; });
    useBackend(*page.backend);
    page.game.emplace(page.settings);
}

void startLoop() {
    // As on the desktop: Escape is the back key only where the game plays as on Android.
    page.input = std::make_unique<engine::SdlInput>(*page.canvas, engine::Director::getInstance(),
                                                    page.settings.platform == "android");
    page.loop = std::make_unique<engine::WebMainLoop>(*page.input, platform::WebStorage::flush, mustWait);
    page.loop->start();
    pupcare_install_test_hook();
}

void start(bool kept) {
    if (!kept) page.settings.dataDir = "";
    pupcare_start_in_tasks();
}

}  // namespace

extern "C" {
// The next piece of the start-up (page.js runs one a task); whether any is left. Without a window
// nothing starts.
EMSCRIPTEN_KEEPALIVE int pupcare_start_next() {
    if (!page.canvas) {
        openWindow();
        return page.canvas ? 1 : 0;
    }
    if (!page.game) {
        makeBackend();
        return 1;
    }
    if (!page.gameStepsDone) {
        page.gameStepsDone = !page.game->next();
        return 1;
    }
    startLoop();
    return 0;
}
EMSCRIPTEN_KEEPALIVE const char* pupcare_top() {
    static std::string name;
    name = game::Game::topScreenName();
    return name.c_str();
}
EMSCRIPTEN_KEEPALIVE int pupcare_launch_count() {
    return game::Game::launchCount();
}
EMSCRIPTEN_KEEPALIVE int pupcare_win_width() {
    return int(engine::Director::getInstance().getWinSize().width);
}
EMSCRIPTEN_KEEPALIVE int pupcare_win_height() {
    return int(engine::Director::getInstance().getWinSize().height);
}
EMSCRIPTEN_KEEPALIVE double pupcare_engine_time() {
    return engine::Director::getInstance().getTotalTime();
}
EMSCRIPTEN_KEEPALIVE int pupcare_frames() {
    return page.loop ? page.loop->frames() : 0;
}
EMSCRIPTEN_KEEPALIVE double pupcare_tick_ms() {
    return page.loop ? page.loop->averageTickMs() : 0;
}
// A music pack has landed: the tune the game asked for before it came fades in.
EMSCRIPTEN_KEEPALIVE void pupcare_music_arrived() {
    if (page.audio) page.audio->playArrivedMusic(kFadeInMs);
}
// The first touch (firsttouch.js, within the gesture): the audio device opens if it waited for it, the
// tune asked for meanwhile fading in. Whether there is an audio context now.
EMSCRIPTEN_KEEPALIVE int pupcare_open_audio() {
    if (!page.audio) return 0;
    page.audio->open(kFadeInMs);
    return 1;
}
}

int main() {
    // The console's ordinary lines, not its error lines.
    engine::Log::setEcho(false);
    engine::Log::setSink([](std::string_view text) { emscripten_console_log(std::string(text).c_str()); });
    auto noEnvironment = [](const char*) -> const char* { return nullptr; };
    auto parsed = platform::SettingsParser::parse(pageFlags(), noEnvironment);
    // A bad flag plays on the build's defaults (its contact line among them), as if there were none.
    if (!parsed.error.empty()) {
        engine::Log::print("pupcare: the page's address or configuration: ", parsed.error);
        parsed = platform::SettingsParser::parse({}, noEnvironment);
    }
    page.settings = parsed.settings;
    page.settings.dataDir = kDataDir;
    page.settings.resDir = kResDir;
    platform::WebStorage::mount(kDataDir, start);
    return 0;
}
