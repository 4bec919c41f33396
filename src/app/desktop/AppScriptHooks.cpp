#include "app/desktop/AppScriptHooks.h"

#include "app/desktop/BridgeRecorder.h"
#include "engine/Director.h"
#include "engine/headless/HeadlessAudio.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/sdl/SdlMainLoop.h"
#include "game/Game.h"

float AppScriptHooks::frame() {
    return window_ ? window_->frame() : ScriptHooks::frame();
}

void AppScriptHooks::didEnterBackground() {
    engine::Director::getInstance().applicationDidEnterBackground();
}
void AppScriptHooks::willEnterForeground() {
    engine::Director::getInstance().applicationWillEnterForeground();
}
void AppScriptHooks::nativeMessage(const std::string& json) {
    platform::PlatformUtil::callLua(json);
}

bool AppScriptHooks::shot(const std::string& path) {
    engine::Director::getInstance().drawScene();
    return backend_.savePng(path);
}

std::string AppScriptHooks::topLayerName() {
    return game::Game::topScreenName();
}

std::vector<std::string> AppScriptHooks::takeBridgeCalls() {
    return bridge_.take();
}

std::vector<std::string> AppScriptHooks::takeSounds() {
    std::vector<std::string> started;
    for (const auto& call : audio_.calls())
        if (call.what == "playEffect" || call.what == "playMusic") started.push_back(call.path);
    audio_.clearCalls();
    return started;
}

std::vector<engine::Vec2> AppScriptHooks::gateStrokes() {
    return game::Game::gateStrokes();
}
