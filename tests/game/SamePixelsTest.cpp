#include <gtest/gtest.h>

#include "support/SdlGameScreens.h"

namespace {

using test::SdlGame;

// The screen's pixels, reached from a fresh boot.
engine::SdlBackend::Pixels shot(const test::SdlGameScreen& screen, bool shortcuts) {
    SdlGame game(shortcuts);
    EXPECT_TRUE(game.booted());
    screen.reach(game);
    game.draw();
    return game.backend().readPixels();
}

// Opaque pictures drawn unblended in the canvas's format, hidden ones and the clear skipped: the same
// pixels as every picture drawn as decoded and blended.
TEST(SamePixels, EveryRoomTheHomeScreenAndCareGamesLookAsWhenEverythingIsBlended) {
    for (const auto* screen :
         {&test::kHomeScreen, &test::kParlourScreen, &test::kBathroomScreen, &test::kYardScreen,
          &test::kShowerScreen, &test::kFrisbeeScreen, &test::kTransitionScreen}) {
        SCOPED_TRACE(screen->name);
        auto plain = shot(*screen, false), quick = shot(*screen, true);
        ASSERT_EQ(plain.width, 1024);
        ASSERT_EQ(quick.height, plain.height);
        size_t differing = 0, first = 0;
        for (size_t i = plain.argb.size(); i-- > 0;)
            if (plain.argb[i] != quick.argb[i]) ++differing, first = i;
        EXPECT_EQ(differing, 0u) << "first at x " << first % 1024 << " y " << first / 1024 << " from the top";
    }
}

}  // namespace
