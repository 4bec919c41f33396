#include "platform/NativeOverlays.h"

#include <limits>

#include "engine/Director.h"
#include "engine/nodes/Scene.h"

namespace platform {

namespace {
using engine::Director;

// Above every screen and popup of the game.
constexpr int kWebViewZ = std::numeric_limits<int>::max() - 2;
constexpr int kBannerZ = std::numeric_limits<int>::max() - 1;
constexpr int kInterstitialZ = std::numeric_limits<int>::max();

void drop(engine::Ptr<engine::LayerColor>& node) {
    if (node) node->removeFromParent();
    node = nullptr;
}
}  // namespace

NativeOverlays::~NativeOverlays() {
    // Removing cleans up the interstitial's timer, which points back here.
    drop(banner_);
    drop(interstitial_);
    drop(webView_);
}

void NativeOverlays::showBanner() {
    bannerWanted_ = true;
    updateBanner();
}

void NativeOverlays::hideBanner() {
    bannerWanted_ = false;
    updateBanner();
}

void NativeOverlays::pauseBanner() {
    bannerPaused_ = true;
    updateBanner();
}

void NativeOverlays::resumeBanner() {
    bannerPaused_ = false;
    updateBanner();
}

bool NativeOverlays::isBannerShowing() const {
    return banner_ && banner_->isVisible() &&
           banner_->getParent() == Director::getInstance().getRunningScene();
}

void NativeOverlays::updateBanner() {
    engine::Scene* scene = Director::getInstance().getRunningScene();
    bool show = bannerWanted_ && !bannerPaused_ && scene;
    if (!show) {
        if (banner_) banner_->setVisible(false);
        return;
    }
    // The scene may have been replaced since the strip was made.
    if (!banner_ || banner_->getParent() != scene) {
        drop(banner_);
        banner_ = engine::LayerColor::create({40, 40, 48, 230}, Director::getInstance().getWinSize().width,
                                             kBannerHeight);
        banner_->setName("NativeBanner");
        scene->addChild(banner_, kBannerZ);
    }
    banner_->setVisible(true);
}

bool NativeOverlays::showInterstitial(std::function<void()> onClosed) {
    engine::Scene* scene = Director::getInstance().getRunningScene();
    if (interstitial_ || !scene) return false;
    engine::Size win = Director::getInstance().getWinSize();
    interstitial_ = engine::LayerColor::create({20, 20, 28, 235}, win.width, win.height);
    interstitial_->setName("NativeInterstitial");
    auto swallow = engine::EventListenerTouchOneByOne::create();
    swallow->setSwallowTouches(true);
    swallow->onTouchBegan = [](const engine::Touch&) { return true; };
    interstitial_->addEventListener(swallow);
    scene->addChild(interstitial_, kInterstitialZ);
    interstitial_->scheduleOnce(
        [this, onClosed = std::move(onClosed)] {
            drop(interstitial_);
            if (onClosed) onClosed();
        },
        kInterstitialSeconds);
    return true;
}

void NativeOverlays::showWebView(engine::Rect windowRect) {
    engine::Scene* scene = Director::getInstance().getRunningScene();
    drop(webView_);
    if (!scene) return;
    float winHeight = Director::getInstance().getWinSize().height;
    webView_ =
        engine::LayerColor::create({250, 250, 250, 255}, windowRect.size.width, windowRect.size.height);
    webView_->setName("NativeWebView");
    webView_->setPosition(windowRect.origin.x, winHeight - windowRect.origin.y - windowRect.size.height);
    scene->addChild(webView_, kWebViewZ);
}

void NativeOverlays::closeWebView() {
    drop(webView_);
}

}  // namespace platform
