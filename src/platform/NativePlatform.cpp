#include "platform/NativePlatform.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string_view>
#include <vector>

#include "BuildInfo.h"
#include "engine/Director.h"
#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/files/JsonFields.h"
#include "platform/HttpClient.h"

namespace platform {

namespace {
using nlohmann::json;

constexpr const char* kGameId = "pupcare";

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

// The object a JSON argument decodes to, or null when it is not one.
json objectArg(const std::string& arg) {
    json j = json::parse(arg, nullptr, false);
    return j.is_object() ? j : json();
}

// Keeps the newer half of a file that has reached `limit` bytes, cut at a line's start.
void dropOlderHalf(const std::string& path, std::uintmax_t limit) {
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec || size < limit) return;
    std::ifstream in(path, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    const size_t cut = text.find('\n', text.size() / 2);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (cut != std::string::npos) out << std::string_view(text).substr(cut + 1);
}

void sendToGame(const char* fun) {
    PlatformUtil::callLua(json{{"fun", fun}}.dump());
}
}  // namespace

const NativePlatform::Entry NativePlatform::kCalls[] = {
    {"getSystemInfo", &NativePlatform::getSystemInfo},
    {"getLanguage", &NativePlatform::getLanguage},
    {"isNetworkOk", &NativePlatform::isNetworkOk},
    {"getFacebookStatus", &NativePlatform::getFacebookStatus},
    {"getUmengState", &NativePlatform::getUmengState},
    {"getDeviceType", &NativePlatform::getDeviceType},
    {"loadBanner", &NativePlatform::loadAds},
    {"loadInterstitialAds", &NativePlatform::loadAds},
    {"showBanner", &NativePlatform::showBanner},
    {"hideBanner", &NativePlatform::hideBanner},
    {"pauseBannerAds", &NativePlatform::pauseBannerAds},
    {"resumeBannerAds", &NativePlatform::resumeBannerAds},
    {"showInterstitialAds", &NativePlatform::showInterstitialAds},
    {"reportActionLog", &NativePlatform::reportActionLog},
    {"turnToUrl", &NativePlatform::turnToUrl},
    {"getPromoteHTML", &NativePlatform::getPromoteHTML},
    {"closePromote", &NativePlatform::closePromote},
    {"exitGame", &NativePlatform::exitGameCall},
};

NativePlatform::NativePlatform(Settings settings) : settings_(std::move(settings)) {}

std::string NativePlatform::callPlatformFunction(const std::string& name, const std::string& arg) {
    for (const Entry& e : kCalls)
        if (name == e.name) return (this->*e.handler)(arg);
    engine::Log::print(layerName(), ": unknown call ", name);
    return "";
}

std::string NativePlatform::languageForLocale(const std::string& locale) {
    std::string tag = locale.substr(0, locale.find_first_of(".@"));
    std::replace(tag.begin(), tag.end(), '_', '-');
    std::vector<std::string> parts;
    std::istringstream in(lower(tag));
    for (std::string part; std::getline(in, part, '-');) parts.push_back(part);
    if (parts.empty() || parts[0] != "zh") return "3";
    auto has = [&](const char* subtag) {
        return std::find(parts.begin() + 1, parts.end(), subtag) != parts.end();
    };
    // The script says more than the region (zh-Hant-SG is traditional).
    if (has("hans")) return "1";
    if (has("hant")) return "2";
    if (has("cn") || has("sg")) return "1";
    if (has("tw") || has("hk")) return "2";
    return "3";
}

std::string NativePlatform::getSystemInfo(const std::string&) {
    return json{{"channel", channel()},
                {"version", PUPCARE_VERSION},
                {"platform", settings_.platform.empty() ? channel() : settings_.platform},
                {"deviceid", channel()},
                {"gameid", kGameId},
                {"phoneModel", phoneModel()},
                {"apkSign", ""}}
        .dump();
}

std::string NativePlatform::getLanguage(const std::string&) {
    // An override is passed on as it is: the game decides what to do with a code it does not know.
    return settings_.language.empty() ? languageForLocale(locale()) : settings_.language;
}

// The only network the game uses is the promotion service.
std::string NativePlatform::isNetworkOk(const std::string&) {
    return settings_.promoUrl.empty() ? "0" : "1";
}

std::string NativePlatform::getFacebookStatus(const std::string&) {
    return "true";
}

// With ads off no ad report is worth waiting for.
std::string NativePlatform::getUmengState(const std::string&) {
    return settings_.ads ? "" : "adupward";
}

std::string NativePlatform::getDeviceType(const std::string&) {
    return channel();
}

// Nothing to preload: the simulated ads are ready at once.
std::string NativePlatform::loadAds(const std::string&) {
    return "";
}

std::string NativePlatform::showBanner(const std::string&) {
    if (settings_.ads) overlays_.showBanner();
    return "";
}

std::string NativePlatform::hideBanner(const std::string&) {
    overlays_.hideBanner();
    return "";
}

std::string NativePlatform::pauseBannerAds(const std::string&) {
    overlays_.pauseBanner();
    return "";
}

std::string NativePlatform::resumeBannerAds(const std::string&) {
    overlays_.resumeBanner();
    return "";
}

std::string NativePlatform::showInterstitialAds(const std::string&) {
    if (settings_.ads && overlays_.showInterstitial([] { sendToGame("AdmobActivityClosed"); })) return "";
    // A phone's native layer reports later, never from inside the call: so does this one.
    engine::Director::getInstance().getScheduler().scheduleOnce([] { sendToGame("AdmobActivityNoReady"); },
                                                                0);
    return "";
}

std::string NativePlatform::reportActionLog(const std::string& arg) {
    const std::string& dir = engine::Director::getInstance().getFileUtils().getWritablePath();
    if (dir.empty()) {
        engine::Log::print(layerName(), ":reportActionLog no data folder");
        return "";
    }
    std::string event = arg;
    std::replace(event.begin(), event.end(), '\n', ' ');
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%SZ", &utc);
    dropOlderHalf(dir + kEventsFile, kEventsLimit);
    std::ofstream out(dir + kEventsFile, std::ios::app);
    out << stamp << ' ' << event << '\n';
    if (!out) engine::Log::print(layerName(), ":reportActionLog cannot write ", dir, kEventsFile);
    return "";
}

std::string NativePlatform::turnToUrl(const std::string& arg) {
    json a = objectArg(arg);
    std::string url =
        a.is_object() && a.contains("url") && a["url"].is_string() ? a["url"].get<std::string>() : "";
    if (!HttpClient::hasWebScheme(url)) {
        engine::Log::print(layerName(), ":turnToUrl refused: ", arg);
        return "";
    }
    openUrl(url);
    return "";
}

std::string NativePlatform::getPromoteHTML(const std::string& arg) {
    json a = objectArg(arg);
    engine::Rect rect;
    try {
        // A member of another kind counts as 0; a number beyond a float's range is a bad request.
        auto number = [&](const char* key) {
            auto it = a.find(key);
            return it != a.end() && it->is_number() ? engine::jsonfields::number(a, key, 0, "") : 0.f;
        };
        if (a.is_object()) rect = {number("x"), number("y"), number("width"), number("height")};
    } catch (const engine::jsonfields::Fault&) {
        a = json();
    }
    if (!a.is_object() || !a.contains("url") || !a["url"].is_string()) {
        engine::Log::print(layerName(), ":getPromoteHTML bad request: ", arg);
        return "";
    }
    engine::Log::print(layerName(), ":getPromoteHTML ", a["url"].get<std::string>());
    showWebPage(a["url"].get<std::string>(), rect);
    return "";
}

void NativePlatform::showWebPage(const std::string&, const engine::Rect& rect) {
    overlays_.showWebView(rect);
}

void NativePlatform::closeWebPage() {
    overlays_.closeWebView();
}

std::string NativePlatform::closePromote(const std::string&) {
    closeWebPage();
    return "";
}

std::string NativePlatform::exitGameCall(const std::string&) {
    exitGame();
    return "";
}

}  // namespace platform
