#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Geometry.h"
#include "platform/NativeOverlays.h"
#include "platform/PlatformUtil.h"
#include "platform/Settings.h"

namespace platform {

// What every native layer answers alike: the bridge's table of calls, the device facts from the
// settings, the language by the locale rules, the simulated advertising (overlays on the scene, so that
// every flow waiting for an ad's report completes), usage events in a local file and the web-address
// check before a page is opened. A layer fills in what only it knows: its name, the machine, the
// locale, how a page is opened and how the game ends. src/platform/README.md lists what each call does.
class NativePlatform : public PlatformUtil {
  public:
    static constexpr const char* kEventsFile = "events.log";
    // Past this size the older half of the events file is dropped before the next line is added.
    static constexpr std::uintmax_t kEventsLimit = 64 * 1024;

    std::string callPlatformFunction(const std::string& name, const std::string& arg) override;

    NativeOverlays& overlays() { return overlays_; }

    // "1" for simplified Chinese, "2" for traditional Chinese, "3" otherwise; takes POSIX ("zh_TW.UTF-8")
    // and BCP 47 ("zh-Hant-HK") forms.
    static std::string languageForLocale(const std::string& locale);

  protected:
    explicit NativePlatform(Settings settings);

    // The layer's name, which starts its log lines ("DesktopPlatform").
    virtual const char* layerName() const = 0;
    // `channel`, `platform` unless the settings name one, and `getDeviceType` ("desktop").
    virtual std::string channel() const = 0;
    virtual std::string phoneModel() const = 0;
    // The player's preferred locale, "" when unknown.
    virtual std::string locale() const = 0;
    // Opens a well-formed http or https address.
    virtual void openUrl(const std::string& url) = 0;
    // The game asked to end.
    virtual void exitGame() = 0;
    // The promotion page in `rect` (window points, origin top-left). Without a web view a blank page
    // stands where it would be.
    virtual void showWebPage(const std::string& url, const engine::Rect& rect);
    virtual void closeWebPage();

    const Settings& settings() const { return settings_; }

  private:
    using Handler = std::string (NativePlatform::*)(const std::string& arg);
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
    std::string exitGameCall(const std::string& arg);

    Settings settings_;
    NativeOverlays overlays_;
};

}  // namespace platform
