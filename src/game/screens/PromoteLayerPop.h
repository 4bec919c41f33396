#pragma once

#include <string>

#include "game/ui/PopWinLayer.h"

namespace game {

// The promotion page: a full-screen popup on the screen stack with a banner and a close button; the
// page itself is a web view the native layer shows below the banner.
class PromoteLayerPop : public PopWinLayer {
  public:
    static engine::Ptr<PromoteLayerPop> create() { return engine::make<PromoteLayerPop>(); }
    PromoteLayerPop();
    ~PromoteLayerPop() override;

    // The address of the page for this device, channel and language.
    static std::string promoteURL();
    void closeFunc();
    // A link out of the page itself (the browser's frame reports it): the page closes and the parents'
    // gate asks before the link opens, as every link out does. Refused, logged, with no page open or a
    // gate already asking: a page cannot open links, or pile gates up, on its own.
    static void linkOut(const std::string& url);

    engine::Sprite* getBanner() const { return m_banner; }
    engine::MenuItem* getCloseButton() const { return m_closeButton; }

  private:
    void addBackground();
    void addBanner();
    void requestWebView();

    static PromoteLayerPop* shown;              // the open page, if any
    engine::Sprite* m_banner = nullptr;         // owned by the holder node
    engine::MenuItem* m_closeButton = nullptr;  // owned by the banner's menu
};

}  // namespace game
