#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "support/SdlGameScreens.h"

namespace {

using test::SdlGame;

// The screen's pixels, reached from a fresh boot.
engine::SdlBackend::Pixels shot(const test::SdlGameScreen& screen, bool shortcuts,
                                float skewTolerance = engine::SdlRenderer::kSkewTolerance) {
    SdlGame game(shortcuts);
    EXPECT_TRUE(game.booted());
    game.backend().renderer().setSkewTolerance(skewTolerance);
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

// Skeleton attachments whose skew moves no corner by half a pixel are drawn as turned copies: the rooms
// stay within a few stray pixels of every skew drawn exactly. (The copy and the triangles cover and
// sample edge pixels a little differently; a skew that showed would change whole parts.)
TEST(SamePixels, FaintSkewsDrawnAsCopiesLookAsWhenDrawnExactly) {
    constexpr int kVisible = 48;                 // a channel's difference a child could see, of 255
    constexpr double kMostVisible = 0.002;       // the share of pixels that may differ by that much
    constexpr double kMostMeanDifference = 0.5;  // levels, over every channel of every pixel
    for (const auto* screen : {&test::kParlourScreen, &test::kBathroomScreen, &test::kYardScreen}) {
        SCOPED_TRACE(screen->name);
        auto exact = shot(*screen, true, 0), quick = shot(*screen, true);
        ASSERT_EQ(exact.argb.size(), quick.argb.size());
        size_t visible = 0;
        double total = 0;
        for (size_t i = 0; i < exact.argb.size(); ++i) {
            int most = 0;
            for (int shift : {0, 8, 16}) {
                const int d =
                    std::abs(int(exact.argb[i] >> shift & 0xFF) - int(quick.argb[i] >> shift & 0xFF));
                most = std::max(most, d);
                total += d;
            }
            visible += most >= kVisible;
        }
        const double pixels = double(exact.argb.size());
        EXPECT_LE(double(visible) / pixels, kMostVisible) << visible << " pixels visibly apart";
        EXPECT_LE(total / (3 * pixels), kMostMeanDifference);
    }
}

}  // namespace
