#include "platform/desktop/DesktopPlatform.h"

#include <sys/utsname.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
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
#include "platform/desktop/SystemBrowser.h"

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

std::string machineName() {
    utsname u{};
    if (uname(&u) != 0) return "desktop";
    return std::string(u.sysname) + " " + u.machine;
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

const DesktopPlatform::Entry DesktopPlatform::kCalls[] = {
    {"getSystemInfo", &DesktopPlatform::getSystemInfo},
    {"getLanguage", &DesktopPlatform::getLanguage},
    {"isNetworkOk", &DesktopPlatform::isNetworkOk},
    {"getFacebookStatus", &DesktopPlatform::getFacebookStatus},
    {"getUmengState", &DesktopPlatform::getUmengState},
    {"getDeviceType", &DesktopPlatform::getDeviceType},
    {"loadBanner", &DesktopPlatform::loadAds},
    {"loadInterstitialAds", &DesktopPlatform::loadAds},
    {"showBanner", &DesktopPlatform::showBanner},
    {"hideBanner", &DesktopPlatform::hideBanner},
    {"pauseBannerAds", &DesktopPlatform::pauseBannerAds},
    {"resumeBannerAds", &DesktopPlatform::resumeBannerAds},
    {"showInterstitialAds", &DesktopPlatform::showInterstitialAds},
    {"reportActionLog", &DesktopPlatform::reportActionLog},
    {"turnToUrl", &DesktopPlatform::turnToUrl},
    {"getPromoteHTML", &DesktopPlatform::getPromoteHTML},
    {"closePromote", &DesktopPlatform::closePromote},
    {"exitGame", &DesktopPlatform::exitGame},
};

DesktopPlatform::DesktopPlatform(Settings settings, UrlOpener openUrl)
    : settings_(std::move(settings)), openUrl_(openUrl ? std::move(openUrl) : SystemBrowser::open) {}

std::string DesktopPlatform::callPlatformFunction(const std::string& name, const std::string& arg) {
    for (const Entry& e : kCalls)
        if (name == e.name) return (this->*e.handler)(arg);
    engine::Log::print("DesktopPlatform: unknown call ", name);
    return "";
}

std::string DesktopPlatform::languageForLocale(const std::string& locale) {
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

std::string DesktopPlatform::systemLocale(const std::function<const char*(const char*)>& environment) {
    std::string locale;
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* v = environment(var); v && *v) {
            locale = v;
            break;
        }
    if (locale.empty() || locale == "C" || locale == "POSIX") return locale;
    // A language the game has no words for is passed over, as gettext passes over missing catalogues.
    const char* list = environment("LANGUAGE");
    std::istringstream languages(list ? list : "");
    for (std::string entry; std::getline(languages, entry, ':');)
        if (entry.starts_with("zh") || entry.starts_with("en")) return entry;
    return locale;
}

std::string DesktopPlatform::getSystemInfo(const std::string&) {
    return json{{"channel", "desktop"},
                {"version", PUPCARE_VERSION},
                {"platform", settings_.platform.empty() ? std::string("desktop") : settings_.platform},
                {"deviceid", "desktop"},
                {"gameid", kGameId},
                {"phoneModel", machineName()},
                {"apkSign", ""}}
        .dump();
}

std::string DesktopPlatform::getLanguage(const std::string&) {
    // An override is passed on as it is: the game decides what to do with a code it does not know.
    return settings_.language.empty() ? languageForLocale(systemLocale()) : settings_.language;
}

// The only network the game uses is the promotion service.
std::string DesktopPlatform::isNetworkOk(const std::string&) {
    return settings_.promoUrl.empty() ? "0" : "1";
}

std::string DesktopPlatform::getFacebookStatus(const std::string&) {
    return "true";
}

// With ads off no ad report is worth waiting for.
std::string DesktopPlatform::getUmengState(const std::string&) {
    return settings_.ads ? "" : "adupward";
}

std::string DesktopPlatform::getDeviceType(const std::string&) {
    return "desktop";
}

// Nothing to preload: the simulated ads are ready at once.
std::string DesktopPlatform::loadAds(const std::string&) {
    return "";
}

std::string DesktopPlatform::showBanner(const std::string&) {
    if (settings_.ads) overlays_.showBanner();
    return "";
}

std::string DesktopPlatform::hideBanner(const std::string&) {
    overlays_.hideBanner();
    return "";
}

std::string DesktopPlatform::pauseBannerAds(const std::string&) {
    overlays_.pauseBanner();
    return "";
}

std::string DesktopPlatform::resumeBannerAds(const std::string&) {
    overlays_.resumeBanner();
    return "";
}

std::string DesktopPlatform::showInterstitialAds(const std::string&) {
    if (settings_.ads && overlays_.showInterstitial([] { sendToGame("AdmobActivityClosed"); })) return "";
    // A phone's native layer reports later, never from inside the call: so does this one.
    engine::Director::getInstance().getScheduler().scheduleOnce([] { sendToGame("AdmobActivityNoReady"); },
                                                                0);
    return "";
}

std::string DesktopPlatform::reportActionLog(const std::string& arg) {
    const std::string& dir = engine::Director::getInstance().getFileUtils().getWritablePath();
    if (dir.empty()) {
        engine::Log::line("DesktopPlatform:reportActionLog no data folder");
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
    if (!out) engine::Log::print("DesktopPlatform:reportActionLog cannot write ", dir, kEventsFile);
    return "";
}

std::string DesktopPlatform::turnToUrl(const std::string& arg) {
    json a = objectArg(arg);
    std::string url =
        a.is_object() && a.contains("url") && a["url"].is_string() ? a["url"].get<std::string>() : "";
    if (!HttpClient::hasWebScheme(url)) {
        engine::Log::print("DesktopPlatform:turnToUrl refused: ", arg);
        return "";
    }
    openUrl_(url);
    return "";
}

std::string DesktopPlatform::getPromoteHTML(const std::string& arg) {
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
        engine::Log::print("DesktopPlatform:getPromoteHTML bad request: ", arg);
        return "";
    }
    // No web view on the desktop: a blank page stands where it would be.
    engine::Log::print("DesktopPlatform:getPromoteHTML ", a["url"].get<std::string>());
    overlays_.showWebView(rect);
    return "";
}

std::string DesktopPlatform::closePromote(const std::string&) {
    overlays_.closeWebView();
    return "";
}

std::string DesktopPlatform::exitGame(const std::string&) {
    engine::Director::getInstance().end();
    return "";
}

}  // namespace platform
