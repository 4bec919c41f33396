#include "game/Lifecycle.h"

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
#include "game/store/PlayTimeKeeper.h"
#include "game/ui/GBEventManager.h"
#include "game/ui/SoundManager.h"
#include "platform/GameHelper.h"
#include "platform/PlatformUtil.h"

namespace game {

bool isShowAds = false;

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
    sound().resumeBackgroundMusic();
    sound().resumeAllEffects();
}

struct Message {
    const char* fun;
    void (*effect)();
};

const Message kMessages[] = {
    {"AdmobActivityClosed",
     [] {
         engine::Log::line("functionName == AdmobActivityClosed");
         GBEventManager::instance().sendGBEvent(GBEventMsg::AdmobActivityClosed);
         resumeSound();
     }},
    {"AdmobActivityNoReady",
     [] {
         GBEventManager::instance().sendGBEvent(GBEventMsg::AdmobActivityNoReady);
         engine::Log::line("functionName == AdmobActivityNoReady");
         resumeSound();
     }},
    {"openVideo",
     [] {
         sound().stopAllEffects();
         sound().pauseBackgroundMusic();
     }},
    {"closeVideo", [] { sound().resumeBackgroundMusic(); }},
};

}  // namespace

void applicationDidEnterBackground() {
    PlayTimeKeeper::setForeground(false);
    pauseSound();
    callNative("pauseBannerAds", "");
}

void applicationWillEnterForeground() {
    engine::Log::line("applicationWillEnterForeground");
    PlayTimeKeeper::setForeground(true);
    callNative("resumeBannerAds", "");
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
                 callNative("showInterstitialAds", "{}");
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
            m.effect();
            return;
        }
    }
}

std::string callNative(const std::string& name, const std::string& arg) {
    return platform::PlatformUtil::getInstance().callPlatformFunction(name, arg);
}

std::string expand(const std::string& text, const std::map<std::string, std::string>& values) {
    std::string out;
    size_t i = 0;
    while (i < text.size()) {
        size_t end = i + 1;
        while (text[i] == '$' && end < text.size() && std::isalnum(static_cast<unsigned char>(text[end])))
            ++end;
        if (end > i + 1) {
            auto it = values.find(text.substr(i + 1, end - i - 1));
            out += it != values.end() ? it->second : text.substr(i, end - i);
            i = end;
        } else {
            out += text[i++];
        }
    }
    return out;
}

std::optional<int> wholeNumber(std::string_view text) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

namespace common {
void load() {
    isShowAds = false;
    platform::PlatformUtil::setLuaHandler(callLua);
    engine::Director::getInstance().setLifecycleHandlers(applicationDidEnterBackground,
                                                         applicationWillEnterForeground);
}
}  // namespace common

}  // namespace game
