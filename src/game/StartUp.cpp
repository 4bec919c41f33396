#include "game/StartUp.h"

#include <array>
#include <cstdint>
#include <exception>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/Director.h"
#include "engine/WallClock.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/files/FileUtils.h"
#include "engine/nodes/Scene.h"
#include "engine/render/TextureCache.h"
#include "game/Lifecycle.h"
#include "game/native/GlobalV.h"
#include "game/native/NativeBridge.h"
#include "game/screens/LaunchLayer.h"
#include "game/screens/Screens.h"
#include "game/store/ParentEntity.h"
#include "game/store/PlayTimeKeeper.h"
#include "game/store/PlayerEntity.h"
#include "game/store/SQLManager.h"
#include "game/store/sql.h"
#include "game/text/LanguageDict.h"
#include "game/ui/GBEventManager.h"
#include "game/ui/GameTools.h"
#include "game/ui/PopWinUiManager.h"
#include "game/ui/SchedulerManager.h"
#include "game/ui/SoundManager.h"
#include "game/ui/UIEventManager.h"
#include "game/ui/UILayerManager.h"

namespace game {

namespace {

using nlohmann::json;

// Outermost first: the steps an error passed through, then the error itself.
void collect(const std::exception& e, std::vector<std::string>& chain) {
    chain.emplace_back(e.what());
    try {
        std::rethrow_if_nested(e);
    } catch (const std::exception& inner) {
        collect(inner, chain);
    } catch (...) {
        chain.emplace_back("unknown error");
    }
}

void logFailure(const std::exception& e) {
    std::vector<std::string> chain;
    collect(e, chain);
    engine::Log::print("start-up error: ", chain.back());
    engine::Log::line("start-up trace:");
    for (size_t i = chain.size() - 1; i-- > 0;) engine::Log::print("\tin ", chain[i]);
}

json decodeSystemInfo(const std::string& text) {
    json info = json::parse(text, nullptr, false);
    if (info.is_object()) return info;
    engine::Log::line("systemInfo is not a JSON object: using defaults");
    return json::object();
}

std::string checkedLanguage(const std::string& code) {
    if (LanguageDict::isLanguage(code)) return code;
    engine::Log::print("getLanguage gave \"", code, "\": using English");
    return "3";
}

void copySystemInfo(const json& info) {
    const std::array<std::pair<const char*, std::string*>, 7> fields = {{
        {"channel", &GlobalV.channel},
        {"version", &GlobalV.version},
        {"platform", &GlobalV.platform},
        {"deviceid", &GlobalV.deviceid},
        {"gameid", &GlobalV.gameid},
        {"phoneModel", &GlobalV.phoneModel},
        {"apkSign", &GlobalV.apkSign},
    }};
    for (auto [key, field] : fields) {
        auto it = info.find(key);
        if (it != info.end() && it->is_string()) *field = it->get<std::string>();
    }
}

// The scene and its launch screen between the two steps that make them.
struct SceneBeingMade {
    engine::Ptr<engine::Scene> scene;
    engine::Ptr<LaunchLayer> launch;
};
SceneBeingMade& sceneBeingMade() {
    static SceneBeingMade made;
    return made;
}

// One step of the sequence, named for the trace of an error that leaves it.
struct Step {
    const char* name;
    void (*run)(const platform::Settings& settings);
    // Work that the next step does inside itself, run ahead as a step of its own only where the
    // sequence goes a step at a time, so that no step is long: run() leaves it to the next step.
    bool ahead = false;
};

// The guarded sequence. The modules come in the order they load: some act when they load and later
// ones rely on that (the screen fitting reads the window before any screen exists), so a new one joins
// at its place.
constexpr std::array<Step, 22> kSteps = {{
    {"seeding the random generator",
     [](const platform::Settings& settings) {
         if (settings.seed) return engine::Random::seed(*settings.seed);
         // The engine's wall clock: the system's, or in runs on the virtual clock a fixed start.
         const auto now = static_cast<std::time_t>(engine::WallClock::now());
         std::tm local{};
         localtime_r(&now, &local);
         engine::Random::seed(StartUp::randomSeed(local));
     }},
    {"loading GlobalV",
     [](const platform::Settings& settings) {
         GlobalV = GlobalValues{};
         GlobalV.connectUtil = ConnectUtil::forHost(settings.promoUrl);
         GlobalV.socialUrl = settings.socialUrl;
         GlobalV.contactLines = settings.contactLines;
         GlobalV.languageFromSetting = !settings.language.empty();
     }},
    {"loading GameTools",
     [](const platform::Settings& settings) {
         GameTools::reset();
         GameTools::getInstance().setAndroid(settings.platform == "android");
     }},
    {"loading the life cycle", [](const platform::Settings&) { installLifecycle(); }},
    {"loading PopWinUiManager", [](const platform::Settings&) { PopWinUiManager::getInstance(); }},
    {"loading PlayerEntity", [](const platform::Settings&) { PlayerEntity::instance(); }},
    {"loading ParentEntity",
     [](const platform::Settings& settings) {
         ParentEntity::instance().initData();
         PlayTimeKeeper::secondsPerMinute = settings.playMinuteSeconds;
     }},
    {"loading GBEventManager", [](const platform::Settings&) { GBEventManager::instance(); }},
    {"loading UIEventManager", [](const platform::Settings&) { UIEventManager::instance(); }},
    {"loading UILayerManager", [](const platform::Settings&) { UILayerManager::instance(); }},
    {"loading SchedulerManager", [](const platform::Settings&) { SchedulerManager::instance(); }},
    {"loading SoundManager", [](const platform::Settings&) { SoundManager::instance(); }},
    {"loading the screens", [](const platform::Settings&) { installScreens(); }},
    {"reading the device",
     [](const platform::Settings&) {
         std::string text = NativeBridge::callPlatformFunction("getSystemInfo", "{}");
         engine::Log::print("systemInfo=>", text);
         json info = decodeSystemInfo(text);
         GlobalV.language = checkedLanguage(NativeBridge::callPlatformFunction("getLanguage", "{}"));
         copySystemInfo(info);
     }},
    {"loading the text table",
     [](const platform::Settings& settings) { LanguageDict::load(GlobalV.language, settings.contactLines); }},
    // The launch screen opens the store as it is made: SQLite's first statements on the file, some
    // 50 ms in a browser, most of it compiling SQLite's code at its first call. Ahead, a database in
    // memory is opened, then run over twice (SQLite's parser and machine, then its tables), then the
    // file opens.
    {"opening the store", [](const platform::Settings&) { sql::_runInMemory(""); }, true},
    {"opening the store", [](const platform::Settings&) { sql::_runInMemory("SELECT 1"); }, true},
    {"opening the store",
     [](const platform::Settings&) { sql::_runInMemory("CREATE TABLE t (k, c); SELECT k, c FROM t"); }, true},
    {"opening the store", [](const platform::Settings&) { SQLManager::getInstance(); }, true},
    {"starting the scene",
     [](const platform::Settings&) {
         auto scene = engine::Scene::create();
         scene->addChild(PlayTimeKeeper::create());
         UILayerManager::instance().setRootNode(scene);
         sceneBeingMade() = {scene, LaunchLayer::createUnfinished()};
     }},
    {"starting the scene",
     [](const platform::Settings&) {
         SceneBeingMade made = std::exchange(sceneBeingMade(), {});
         made.launch->finishMaking();
         UILayerManager::instance().pushLayer(made.launch);
         engine::Director::getInstance().runWithScene(made.scene);
     }},
    // A device held upright from the start.
    {"starting the scene",
     [](const platform::Settings&) { followWindowShape(engine::Director::getInstance().getWinSize()); }},
}};

}  // namespace

std::uint32_t StartUp::randomSeed(const std::tm& t) {
    return std::uint32_t(t.tm_mday) * 1000000u + std::uint32_t(t.tm_hour) * 10000u +
           std::uint32_t(t.tm_min) * 100u + std::uint32_t(t.tm_sec);
}

StartUp::Steps::Steps(const platform::Settings& settings, bool oneAtATime)
    : settings_(settings), oneAtATime_(oneAtATime) {
    auto& director = engine::Director::getInstance();
    auto& files = director.getFileUtils();
    // The one resource folder: nothing of the working directory stands in front of it.
    if (!settings.resDir.empty()) files.addSearchPath(settings.resDir);
    director.getTextureCache().setPictureBudget(std::uint64_t(settings.pictureMemoryMB) << 20);
    // The settings name the data folder (the parser resolves its default).
    if (!settings.dataDir.empty()) files.setWritablePath(settings.dataDir);
}

bool StartUp::Steps::next() {
    while (!oneAtATime_ && next_ < kSteps.size() && kSteps[next_].ahead) ++next_;
    if (next_ >= kSteps.size()) return false;
    const Step& step = kSteps[next_++];
    try {
        try {
            step.run(settings_);
        } catch (...) {
            std::throw_with_nested(std::runtime_error(step.name));
        }
    } catch (const std::exception& e) {
        logFailure(e);
        failed_ = true;
        next_ = kSteps.size();
    }
    return next_ < kSteps.size();
}

bool StartUp::run(const platform::Settings& settings) {
    Steps steps(settings, false);
    while (steps.next()) {
    }
    return !steps.failed();
}

}  // namespace game
