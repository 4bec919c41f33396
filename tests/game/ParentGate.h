#pragma once

#include "game/parents/ParentalGate.h"
#include "game/ui/PopWinUiManager.h"
#include "support/GameHarness.h"

namespace test {

// The parental gate presented and still in the scene, or null.
inline game::ParentalGate* openGate() {
    for (auto& popup : game::PopWinUiManager::Dialog_PermissionLow)
        if (auto* gate = dynamic_cast<game::ParentalGate*>(popup.get()); gate && gate->isRunning())
            return gate;
    return nullptr;
}

// A swipe from the window's centre going `dx`, `dy` window points (y up) over a tenth of a second.
inline void swipe(GameHarness& h, float dx, float dy) {
    engine::Size win = h.director().getWinSize();
    h.drag(win.width / 2, win.height / 2, win.width / 2 + dx, win.height / 2 + dy, 0.1f);
}

// A swipe of 80 window points the way the gate asks: 1 up, 2 down, 3 left, 4 right.
inline void swipeAsked(GameHarness& h, int n) {
    const float step[][2] = {{0, 80}, {0, -80}, {-80, 0}, {80, 0}};
    swipe(h, step[n - 1][0], step[n - 1][1]);
}

}  // namespace test
