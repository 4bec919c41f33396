#pragma once

#include <functional>

#include "engine/base/Geometry.h"
#include "game/ui/PopWinLayer.h"

namespace game {

// The parental gate: asks in words for a one-finger swipe in a random direction and runs its success
// action only for a swipe that goes that way. Any other touch closes it, and the screens beneath never
// see the touches.
class ParentalGate : public PopWinLayer {
  public:
    static engine::Ptr<ParentalGate> create() { return engine::make<ParentalGate>(); }
    ParentalGate();

    // The asked direction, drawn once: 1 up, 2 down, 3 left, 4 right.
    int n;
    // Window points the finger must travel the asked way; twice it is the most it may stray sideways.
    float offset = 50;
    engine::Vec2 startPos{0, 0};
    engine::Vec2 endPos{0, 0};
    // Set by a miss: no later swipe passes, and the gate closes once its panel has finished growing.
    bool disarmed = false;
    // What a pass leads to: by default the parents' area in place of every screen. A caller may put
    // another destination behind the same gate before showing it.
    std::function<void()> getInParentControlLayer = openParentArea;

    void initLayer() override;

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch&) override {}
    void onTouchEnded(const engine::Touch& touch) override;
    // The system may take the finger away mid-swipe: what it did so far is judged as if lifted there.
    void onTouchCancelled(const engine::Touch& touch) override { onTouchEnded(touch); }

  private:
    static void openParentArea();
    bool isSwipeAsked() const;
};

}  // namespace game
