#include "platform/desktop/DesktopPlatform.h"

#include <sys/utsname.h>

#include <sstream>

#include "engine/Director.h"
#include "platform/desktop/SystemBrowser.h"

namespace platform {

DesktopPlatform::DesktopPlatform(Settings settings, UrlOpener openUrl)
    : NativePlatform(std::move(settings)), openUrl_(openUrl ? std::move(openUrl) : SystemBrowser::open) {}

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

std::string DesktopPlatform::phoneModel() const {
    utsname u{};
    if (uname(&u) != 0) return "desktop";
    return std::string(u.sysname) + " " + u.machine;
}

void DesktopPlatform::exitGame() {
    engine::Director::getInstance().end();
}

}  // namespace platform
