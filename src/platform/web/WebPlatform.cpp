#include "platform/web/WebPlatform.h"

#include <emscripten.h>

#include <cstdlib>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/Director.h"
#include "engine/base/Log.h"
#include "platform/HttpClient.h"

// In web_platform.js.
extern "C" {
char* pupcare_user_agent();
char* pupcare_browser_locale();
void pupcare_open_tab(const char* url);
void pupcare_show_goodbye();
void pupcare_open_webview(const char* url, float x, float y, float width, float height, float winWidth,
                          float winHeight);
void pupcare_close_webview();
void pupcare_webview_links();
}

namespace platform {

namespace {
// A text the page's script handed over (made with malloc), or "" when none.
std::string taken(char* text) {
    std::unique_ptr<char, decltype(&std::free)> owned(text, std::free);
    return owned ? std::string(owned.get()) : std::string();
}

Settings withoutAds(Settings settings) {
    settings.ads = false;
    return settings;
}
}  // namespace

WebPlatform::WebPlatform(Settings settings) : NativePlatform(withoutAds(std::move(settings))) {
    pupcare_webview_links();
}

std::string WebPlatform::phoneModel() const {
    return taken(pupcare_user_agent());
}

std::string WebPlatform::locale() const {
    return taken(pupcare_browser_locale());
}

void WebPlatform::openUrl(const std::string& url) {
    pupcare_open_tab(url.c_str());
}

void WebPlatform::exitGame() {
    engine::Log::line("WebPlatform:exitGame a page cannot close its tab: goodbye picture until a touch");
    pupcare_show_goodbye();
}

void WebPlatform::showWebPage(const std::string& url, const engine::Rect& rect) {
    // A frame would run whatever the address names: only web pages go in.
    if (!HttpClient::hasWebScheme(url)) {
        engine::Log::print("WebPlatform:getPromoteHTML refused: ", url);
        return;
    }
    engine::Size window = engine::Director::getInstance().getWinSize();
    pupcare_open_webview(url.c_str(), rect.origin.x, rect.origin.y, rect.size.width, rect.size.height,
                         window.width, window.height);
}

void WebPlatform::closeWebPage() {
    pupcare_close_webview();
}

}  // namespace platform

// A link out of the promotion frame ({"url": ...}): a web page's address goes to the game, which asks
// the parents' gate before it opens it, as for every link out.
extern "C" EMSCRIPTEN_KEEPALIVE void pupcare_turn_to_url(const char* arg) {
    const nlohmann::json message = nlohmann::json::parse(arg, nullptr, false);
    const auto url = message.is_object() ? message.find("url") : message.end();
    if (!message.is_object() || url == message.end() || !url->is_string() ||
        !platform::HttpClient::hasWebScheme(url->get<std::string>())) {
        engine::Log::print("WebPlatform: a link out of the promotion page refused: ", arg);
        return;
    }
    platform::PlatformUtil::callLua(nlohmann::json{{"fun", "promoteLinkOut"}, {"url", *url}}.dump());
}
