#pragma once

#include <functional>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/nodes/Layer.h"

namespace platform {

// What the desktop native layer draws over the game in place of a phone's native views: the banner
// strip along the bottom, the interstitial that covers everything and closes by itself, and the
// rectangle of the promotion web view. Each sits on the running scene above every screen.
class NativeOverlays {
  public:
    static constexpr float kBannerHeight = 50;
    static constexpr float kInterstitialSeconds = 2;

    NativeOverlays() = default;
    ~NativeOverlays();
    NativeOverlays(const NativeOverlays&) = delete;
    NativeOverlays& operator=(const NativeOverlays&) = delete;

    void showBanner();
    void hideBanner();
    // A paused banner stays hidden until resumed, whatever is asked meanwhile.
    void pauseBanner();
    void resumeBanner();
    bool isBannerShowing() const;

    // Swallows every touch until it closes after kInterstitialSeconds of engine time, then calls
    // onClosed. False, and nothing shown, when one is already up or there is no scene.
    bool showInterstitial(std::function<void()> onClosed);
    bool isInterstitialShowing() const { return interstitial_ != nullptr; }

    // `windowRect` in window points with the origin at the top-left corner, as the web view asks.
    void showWebView(engine::Rect windowRect);
    void closeWebView();
    bool isWebViewShowing() const { return webView_ != nullptr; }

  private:
    void updateBanner();

    engine::Ptr<engine::LayerColor> banner_;
    engine::Ptr<engine::LayerColor> interstitial_;
    engine::Ptr<engine::LayerColor> webView_;
    bool bannerWanted_ = false;
    bool bannerPaused_ = false;
};

}  // namespace platform
