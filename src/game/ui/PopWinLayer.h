#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/nodes/Menu.h"
#include "engine/nodes/Sprite.h"
#include "game/ui/BasePopWinLayer.h"

namespace game {

// How a popup looks and closes.
struct PopWinParams {
    PopWinDomain_type type;
    std::string tag;     // empty: none
    std::string bgFile;  // the panel's picture; empty: an empty panel of size 0
    std::string title;   // empty: none
    bool isClose = false;
    std::optional<float> closeTime;  // seconds after which the popup closes itself
    bool isTouchClose = false;
    uint8_t opacity = 100;  // of the backdrop
    bool isCannotTouch = false;
    // The anchors take the fit-in scale, so a tall panel shows whole on a wide window.
    bool fitInWindow = false;
};

// The standard popup: a backdrop, a panel centred on the screen that scales in and out, and the
// optional title, close button, auto-close and close-on-touch.
class PopWinLayer : public BasePopWinLayer {
  public:
    explicit PopWinLayer(const PopWinParams& params);

    // Closes the popup: a presented one shrinks its panel first, a stacked one leaves the screen
    // stack. Ignored while the panel is still scaling unless `isQuickDestroy`.
    void PopBack(bool isQuickDestroy = false);
    // The presenter's entrance: the panel grows from nothing to `targetScale`.
    void scaleIn(float targetScale);

    const std::string& getTag() const { return m_params.tag; }
    // Seconds counted by tick towards the auto-close.
    float timer = 0;
    // The panel, centred on the middle anchor; at its origin the menu with the close button and a
    // concrete popup's buttons.
    engine::Ptr<engine::Sprite> popwinBg;
    engine::Ptr<engine::Menu> menu;
    engine::Ptr<engine::MenuItem> closeItem;

    bool onTouchBegan(const engine::Touch&) override;
    void tick(float elapsed) override;

  protected:
    // Hooks of concrete popups, at the end of entering and of leaving the scene.
    virtual void enterFunc() {}
    virtual void exitFunc() {}
    void onEnterFinish() override;
    void onExitFinish() override;

  private:
    PopWinParams m_params;
};

}  // namespace game
