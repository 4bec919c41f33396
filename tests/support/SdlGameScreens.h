#pragma once

#include "support/SdlGame.h"

namespace test {

// A screen of the game worth looking at: how a booted game gets there, and for how many seconds of
// frames it goes on showing much.
struct SdlGameScreen {
    const char* name;
    void (*reach)(SdlGame&);
    float lasts;
};

// The home page with its barking dog and stars; each room with its list unfolded; the bathroom's soap,
// brush and shower at work; the yard's frisbee thrown; the transition bar from the parlour to the
// bathroom.
extern const SdlGameScreen kHomeScreen, kParlourScreen, kBathroomScreen, kYardScreen, kShowerScreen,
    kFrisbeeScreen, kTransitionScreen;

}  // namespace test
