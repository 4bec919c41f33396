#include "platform/web/WebPlatform.h"

#include <cstdlib>
#include <memory>

#include "engine/base/Log.h"

// In web_platform.js.
extern "C" {
char* pupcare_user_agent();
char* pupcare_browser_locale();
void pupcare_open_tab(const char* url);
void pupcare_show_goodbye();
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

}  // namespace platform
