#include "ShowcaseScriptHooks.h"

#include "Showcase.h"
#include "engine/Director.h"
#include "engine/base/Log.h"
#include "engine/headless/HeadlessAudio.h"
#include "engine/sdl/SdlBackend.h"

void ShowcaseScriptHooks::didEnterBackground() {
    showcase_.didEnterBackground();
}
void ShowcaseScriptHooks::willEnterForeground() {
    showcase_.willEnterForeground();
}

void ShowcaseScriptHooks::nativeMessage(const std::string& json) {
    engine::Log::print("Showcase:nativeMessage ", json);
}

bool ShowcaseScriptHooks::shot(const std::string& path) {
    engine::Director::getInstance().drawScene();
    return backend_.savePng(path);
}

std::string ShowcaseScriptHooks::topLayerName() {
    return showcase_.topLayerName();
}

std::vector<std::string> ShowcaseScriptHooks::takeSounds() {
    std::vector<std::string> started;
    for (const auto& call : audio_.calls())
        if (call.what == "playEffect" || call.what == "playMusic") started.push_back(call.path);
    audio_.clearCalls();
    return started;
}
