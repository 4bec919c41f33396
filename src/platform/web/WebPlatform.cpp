#include "platform/web/WebPlatform.h"

#include <emscripten.h>

#include <cstdlib>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/Director.h"
#include "engine/base/Log.h"

// In web_platform.js.
extern "C" {
char* pupcare_user_agent();
char* pupcare_browser_locale();
void pupcare_open_tab(const char* url);
void pupcare_show_goodbye();
void pupcare_webview_open(const char* url, float x, float y, float width, float height, float winWidth,
                          float winHeight);
void pupcare_webview_close();
}

// A link the promotion page asks to open: through the bridge's turnToUrl and its rules.
extern "C" EMSCRIPTEN_KEEPALIVE void pupcare_webview_turn_to_url(const char* url) {
    platform::PlatformUtil::getInstance().callPlatformFunction("turnToUrl",
                                                               nlohmann::json{{"url", url}}.dump());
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

WebPlatform::WebPlatform(Settings settings) : NativePlatform(withoutAds(std::move(settings))) {}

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

void WebPlatform::showWebView(const std::string& url, engine::Rect windowRect) {
    const engine::Size window = engine::Director::getInstance().getWinSize();
    pupcare_webview_open(url.c_str(), windowRect.origin.x, windowRect.origin.y, windowRect.size.width,
                         windowRect.size.height, window.width, window.height);
}

void WebPlatform::closeWebView() {
    pupcare_webview_close();
}

}  // namespace platform
