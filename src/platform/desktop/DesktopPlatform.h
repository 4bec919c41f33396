#pragma once

#include <cstdlib>
#include <functional>
#include <string>

#include "platform/NativePlatform.h"

namespace platform {

// The native layer of the desktop program: the machine from uname, the locale from the environment,
// web pages in the system browser, and the end of the game ends the program.
class DesktopPlatform : public NativePlatform {
  public:
    using UrlOpener = std::function<void(const std::string& url)>;

    explicit DesktopPlatform(Settings settings, UrlOpener openUrl = nullptr);

    // The locale or language to go by, as gettext chooses: the first entry of the colon-separated
    // LANGUAGE list that is Chinese or English, unless the locale (LC_ALL, else LC_MESSAGES, else LANG)
    // is "C" or "POSIX" or unset; else that locale. `getenv`'s shape, so that tests can set it.
    static std::string systemLocale(const std::function<const char*(const char*)>& environment = std::getenv);

  private:
    const char* layerName() const override { return "DesktopPlatform"; }
    std::string channel() const override { return "desktop"; }
    std::string phoneModel() const override;
    std::string locale() const override { return systemLocale(); }
    void openUrl(const std::string& url) override { openUrl_(url); }
    void exitGame() override;

    UrlOpener openUrl_;
};

}  // namespace platform
