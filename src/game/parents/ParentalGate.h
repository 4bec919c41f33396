#pragma once

#include <array>
#include <functional>

#include "engine/base/Geometry.h"
#include "game/ui/PopWinLayer.h"

namespace game {

// The parental gate: asks in words only for four one-finger strokes, each up, down, left or right,
// drawn at random (one chance in 256 of getting them by luck), and runs its success action only when
// the four come in that order. Any other touch closes it and shuts every gate for a while (GateLock); the
// screens beneath never see the touches.
class ParentalGate : public PopWinLayer {
  public:
    static engine::Ptr<ParentalGate> create() { return engine::make<ParentalGate>(); }
    // Shows a new gate in front of `onPass` (the parents' area when empty); false, and nothing shown,
    // while the gates are shut after a miss or the presenter refuses.
    static bool present(std::function<void()> onPass = {});
    // The gate presented and still in the scene, or null.
    static ParentalGate* showing();
    ParentalGate();

    // The asked strokes, drawn once: each 1 up, 2 down, 3 left, 4 right.
    std::array<int, 4> ways;
    // How many of them were made so far.
    int done = 0;
    // Window points a stroke must travel its way; it may stray sideways at most half as far as it went.
    float offset = 50;
    engine::Vec2 startPos{0, 0};
    engine::Vec2 endPos{0, 0};
    // Set by a miss: no later stroke counts, and the gate closes once its panel has finished growing.
    bool disarmed = false;
    // What a pass leads to: by default the parents' area in place of every screen. A caller may put
    // another destination behind the same gate before showing it.
    std::function<void()> getInParentControlLayer = openParentArea;

    // The way a stroke by (dx, dy) window points goes, 1 to 4, or 0 when it is no clear stroke.
    static int wayOf(float dx, float dy, float offset);
    // The way `way` (1 to 4) goes, one window point long (y up): what wayOf reads back.
    static engine::Vec2 directionOf(int way);

    void initLayer() override;

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch&) override {}
    void onTouchEnded(const engine::Touch& touch) override;
    // The system may take the finger away mid-stroke: what it did so far is judged as if lifted there.
    void onTouchCancelled(const engine::Touch& touch) override { onTouchEnded(touch); }

  private:
    static void openParentArea();
    void miss();
};

}  // namespace game
