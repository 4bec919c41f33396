#pragma once

#include "engine/skeleton/SkeletonAnimation.h"
#include "game/ui/BaseScreenLayer.h"

namespace engine {
class Menu;
}

namespace game {

class RateLayer;

// The home screen: the barking home-page animation, the start and parents' buttons, the promotion
// button when the service offered one. The back key asks whether to leave the game.
class MainLayer : public BaseScreenLayer {
  public:
    static engine::Ptr<MainLayer> create() { return engine::make<MainLayer>(); }
    MainLayer();

    void initLayer() override;
    void initBottomUI();

    void clickBtnStart();
    void clickBtnParent();
    void clickBtnPromote();

    engine::SkeletonAnimation* getHomePage() const { return m_homePage; }
    // The transparent area over the home-page animation that keeps touches from what lies beneath.
    engine::Node* getHomePageTouchArea() const { return m_touchArea; }
    engine::Menu* topMenu = nullptr;     // owned by the top anchor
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
