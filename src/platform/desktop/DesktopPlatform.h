#pragma once

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>

#include "platform/NativeOverlays.h"
#include "platform/PlatformUtil.h"
#include "platform/Settings.h"

namespace platform {

// The native layer of the desktop program. It answers every bridge call from the settings and the
// machine, simulates advertising with overlays on the scene so that every flow waiting for an ad's
// report completes, opens web pages in the system browser and keeps usage events in a local file.
// src/platform/README.md lists what each call does.
class DesktopPlatform : public PlatformUtil {
  public:
    using UrlOpener = std::function<void(const std::string& url)>;

    static constexpr const char* kEventsFile = "events.log";
    // Past this size the older half of the events file is dropped before the next line is added.
    static constexpr std::uintmax_t kEventsLimit = 64 * 1024;

    explicit DesktopPlatform(Settings settings, UrlOpener openUrl = nullptr);

    std::string callPlatformFunction(const std::string& name, const std::string& arg) override;

    NativeOverlays& overlays() { return overlays_; }

    // "1" for simplified Chinese, "2" for traditional Chinese, "3" otherwise; takes POSIX ("zh_TW.UTF-8")
    // and BCP 47 ("zh-Hant-HK") forms.
    static std::string languageForLocale(const std::string& locale);
    // The locale or language to go by, as gettext chooses: the first entry of the colon-separated
    // LANGUAGE list that is Chinese or English, unless the locale (LC_ALL, else LC_MESSAGES, else LANG)
    // is "C" or "POSIX" or unset; else that locale. `getenv`'s shape, so that tests can set it.
    static std::string systemLocale(const std::function<const char*(const char*)>& environment = std::getenv);

  private:
    using Handler = std::string (DesktopPlatform::*)(const std::string& arg);
    struct Entry {
        const char* name;
        Handler handler;
    };
    static const Entry kCalls[];

    std::string getSystemInfo(const std::string& arg);
    std::string getLanguage(const std::string& arg);
    std::string isNetworkOk(const std::string& arg);
    std::string getFacebookStatus(const std::string& arg);
    std::string getUmengState(const std::string& arg);
    std::string getDeviceType(const std::string& arg);
    std::string loadAds(const std::string& arg);
    std::string showBanner(const std::string& arg);
    std::string hideBanner(const std::string& arg);
    std::string pauseBannerAds(const std::string& arg);
    std::string resumeBannerAds(const std::string& arg);
    std::string showInterstitialAds(const std::string& arg);
    std::string reportActionLog(const std::string& arg);
    std::string turnToUrl(const std::string& arg);
    std::string getPromoteHTML(const std::string& arg);
    std::string closePromote(const std::string& arg);
    std::string exitGame(const std::string& arg);

    Settings settings_;
    UrlOpener openUrl_;
    NativeOverlays overlays_;
};

}  // namespace platform
