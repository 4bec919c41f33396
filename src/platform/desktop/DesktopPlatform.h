#pragma once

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

    // LC_ALL, else LC_MESSAGES, else LANG; "" when none is set.
    static std::string systemLocale();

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
