#pragma once

#include "engine/skeleton/SkeletonAnimation.h"
#include "game/ui/BaseScreenLayer.h"

namespace engine {
class Menu;
}

namespace game {

class GateButton;
class RateLayer;

// The home screen: the barking home-page animation, the start button, the parents' button (held, not
// tapped), the promotion button when the service offered one. The back key asks whether to leave the
// game.
class MainLayer : public BaseScreenLayer {
  public:
    static engine::Ptr<MainLayer> create() { return engine::make<MainLayer>(); }
    MainLayer();

    void initLayer() override;
    void initBottomUI();

    void clickBtnStart();
    // Held for a second: the parental gate, unless the home page's entry still runs.
    void clickBtnParent();
    // From the build until the home page's entry animation has ended.
    bool isEntering() const;
    void clickBtnPromote();

    engine::SkeletonAnimation* getHomePage() const { return m_homePage; }
    // The transparent area over the home-page animation that keeps touches from what lies beneath.
    engine::Node* getHomePageTouchArea() const { return m_touchArea; }
    GateButton* parentButton = nullptr;  // owned by the top anchor; null on Android
    engine::Menu* bottomMenu = nullptr;  // owned by the bottom anchor; null without a promotion
    RateLayer* rateLayer = nullptr;      // owned by the screen itself; null unless offered

  private:
    void addBackground();
    void addHomePage();
    void addButtons();
    void addTouchArea();
    // A looping "homepage" animation of the shared folder, at the foot of the middle anchor.
    void addHomePageLoop(const char* animation);

    engine::SkeletonAnimation* m_homePage = nullptr;  // owned by the middle anchor
    engine::Node* m_touchArea = nullptr;              // owned by the home-page animation
    engine::Node* m_startButton = nullptr;            // owned by the middle anchor
};

}  // namespace game
