#pragma once

#include "game/parents/GateButton.h"
#include "game/parents/ParentalGate.h"
#include "support/GameHarness.h"

namespace test {

// Seconds from the home screen's build until its page's entry has ended and its door takes a hold.
inline constexpr float kEntrySeconds = 1.8f;

// A swipe from the window's centre going `dx`, `dy` window points (y up) over a tenth of a second.
inline void swipe(GameHarness& h, float dx, float dy) {
    engine::Size win = h.director().getWinSize();
    h.drag(win.width / 2, win.height / 2, win.width / 2 + dx, win.height / 2 + dy, 0.1f);
}

// A swipe of 80 window points one way: 1 up, 2 down, 3 left, 4 right.
inline void swipeWay(GameHarness& h, int n) {
    const engine::Vec2 step = game::ParentalGate::directionOf(n) * 80;
    swipe(h, step.x, step.y);
}

// The four strokes the gate asks for, one after another, as a grown-up reads them.
inline void answer(GameHarness& h, const game::ParentalGate& gate) {
    for (int way : gate.ways) {
        swipeWay(h, way);
        h.advance(0.2f);
    }
}

// A finger held at a window point for a little longer than a door to the gate asks, then lifted.
inline void holdDoor(GameHarness& h, engine::Vec2 at) {
    h.touchDown(at.x, at.y);
    h.advance(game::GateButton::kHoldSeconds + 0.1f);
    h.touchUp(at.x, at.y);
}

// The door's centre on the window.
inline engine::Vec2 centreOf(const game::GateButton& door) {
    const engine::Size s = door.getContentSize();
    return door.convertToWorldSpace({s.width / 2, s.height / 2});
}

// Through a door: held, the gate grown, its strokes made.
inline void passThrough(GameHarness& h, const game::GateButton& door) {
    holdDoor(h, centreOf(door));
    h.advance(0.6f);
    if (game::ParentalGate* gate = game::ParentalGate::showing()) answer(h, *gate);
}

}  // namespace test
