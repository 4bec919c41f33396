#include "game/Lifecycle.h"
#include "game/native/NativeBridge.h"

#include <cctype>
#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/Director.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/nodes/Scene.h"
#include "game/native/GlobalV.h"
#include "game/screens/PromoteLayerPop.h"
#include "game/store/PlayTimeKeeper.h"
#include "game/ui/GBEventManager.h"
#include "game/ui/SoundManager.h"
#include "game/ui/TurnMeCover.h"
#include "platform/GameHelper.h"
#include "platform/PlatformUtil.h"

namespace game {

namespace {

constexpr float kInterstitialDelay = 0.1f;

SoundManager& sound() {
    return SoundManager::instance();
}
void pauseSound() {
    sound().pauseBackgroundMusic();
    sound().pauseAllEffects();
}
void resumeSound() {
    // Still upright: the music waits for the turn back.
    if (TurnMeCover::isShowing()) return;
    sound().resumeBackgroundMusic();
    sound().resumeAllEffects();
}

struct Message {
    const char* fun;
    void (*effect)(const nlohmann::json& message);
};

const Message kMessages[] = {
    {"AdmobActivityClosed",
     [](const nlohmann::json&) {
         engine::Log::line("functionName == AdmobActivityClosed");
         GBEventManager::instance().sendGBEvent(GBEventMsg::AdmobActivityClosed);
         resumeSound();
     }},
    {"AdmobActivityNoReady",
     [](const nlohmann::json&) {
         GBEventManager::instance().sendGBEvent(GBEventMsg::AdmobActivityNoReady);
         engine::Log::line("functionName == AdmobActivityNoReady");
         resumeSound();
     }},
    {"openVideo",
     [](const nlohmann::json&) {
         sound().stopAllEffects();
         sound().pauseBackgroundMusic();
     }},
    {"closeVideo", [](const nlohmann::json&) { sound().resumeBackgroundMusic(); }},
    // A link out of the promotion page's frame, with its address: behind the parents' gate.
    {"promoteLinkOut",
     [](const nlohmann::json& message) {
         auto url = message.find("url");
         if (url != message.end() && url->is_string()) PromoteLayerPop::linkOut(url->get<std::string>());
     }},
};

}  // namespace

void followWindowShape(engine::Size size) {
    const bool upright = size.height > size.width;
    if (upright == TurnMeCover::isShowing()) return;
    // Upright, the game holds still as in the background, without the interstitial on the way back.
    if (upright) {
        PlayTimeKeeper::setForeground(false);
        pauseSound();
        NativeBridge::callPlatformFunction("pauseBannerAds", "");
        TurnMeCover::show();
    } else {
        TurnMeCover::hide();
        PlayTimeKeeper::setForeground(true);
        NativeBridge::callPlatformFunction("resumeBannerAds", "");
        resumeSound();
    }
}

void applicationDidEnterBackground() {
    PlayTimeKeeper::setForeground(false);
    pauseSound();
    NativeBridge::callPlatformFunction("pauseBannerAds", "");
}

void applicationWillEnterForeground() {
    engine::Log::line("applicationWillEnterForeground");
    PlayTimeKeeper::setForeground(true);
    NativeBridge::callPlatformFunction("resumeBannerAds", "");
    if (!isShowAds) {
        resumeSound();
        isShowAds = true;
        return;
    }
    if (GlobalV.isInPromote) return;
    if (engine::Scene* scene = engine::Director::getInstance().getRunningScene()) {
        // The game does not wait for the interstitial's own report.
        scene->runAction(engine::Sequence::create(
            {engine::DelayTime::create(kInterstitialDelay), engine::CallFunc::create([] {
                 NativeBridge::callPlatformFunction("showInterstitialAds", "{}");
                 callLua(R"({"fun":"AdmobActivityClosed"})");
             })}));
    }
}

void callLua(const std::string& param) {
    platform::GameHelper::logd("android callLua");
    engine::Log::print("callLua=", param);
    if (param.empty()) {
        engine::Log::line("callLua error : param = nil");
        return;
    }
    nlohmann::json message = nlohmann::json::parse(param, nullptr, false);
    if (!message.is_object() || !message.contains("fun") || !message["fun"].is_string()) return;
    const std::string& fun = message["fun"].get_ref<const std::string&>();
    for (const Message& m : kMessages) {
        if (fun == m.fun) {
            m.effect(message);
            return;
        }
    }
}

void installLifecycle() {
    isShowAds = false;
    platform::PlatformUtil::setReportHandler(callLua);
    engine::Director::getInstance().setLifecycleHandlers(applicationDidEnterBackground,
                                                         applicationWillEnterForeground);
    engine::Director::getInstance().setWindowShapeHandler(followWindowShape);
}

}  // namespace game
