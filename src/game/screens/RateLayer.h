#pragma once

#include "game/ui/BaseScreenLayer.h"

namespace engine {
class MenuItem;
}

namespace game {

// The rating button of the home screen: it slides in at the bottom left and, for grown-ups only,
// opens the store's rating page. Attached to the home screen itself, not stacked; it stays empty when
// the launch brought no rating link or the native layer withholds the button.
class RateLayer : public BaseScreenLayer {
  public:
    static engine::Ptr<RateLayer> create() { return engine::make<RateLayer>(); }
    RateLayer();

    void initLayer() override;
    void rateFunc();
    // What passing the gate leads to: the rating page outside the game and the usage event.
    static void openRatePage();

    engine::MenuItem* getRateButton() const { return m_rateButton; }

  private:
    engine::MenuItem* m_rateButton = nullptr;  // owned by the bottom anchor's menu
};

}  // namespace game
