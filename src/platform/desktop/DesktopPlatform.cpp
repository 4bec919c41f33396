#include "platform/desktop/DesktopPlatform.h"

#include <sys/utsname.h>

#include <cstdlib>

#include "engine/Director.h"
#include "platform/desktop/SystemBrowser.h"

namespace platform {

DesktopPlatform::DesktopPlatform(Settings settings, UrlOpener openUrl)
    : NativePlatform(std::move(settings)), openUrl_(openUrl ? std::move(openUrl) : SystemBrowser::open) {}

std::string DesktopPlatform::systemLocale() {
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* v = std::getenv(var); v && *v) return v;
    return "";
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
