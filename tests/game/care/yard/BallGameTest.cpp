#include "game/care/yard/BallGame.h"

#include <gtest/gtest.h>

#include "game/YardGameFixture.h"

using game::E_THROW_LOCATION;
using test::expectNear;
using test::H;
using test::W;

namespace {

using BallGameTest = test::YardGameFixture;

constexpr engine::Vec2 kUpperLeft{W / 6, 3 * H / 4};
constexpr engine::Vec2 kLowerLeft{W / 6, H / 4};
constexpr engine::Vec2 kMiddle{W / 2, 3 * H / 4};
constexpr engine::Vec2 kOffTheLeftEdge{-W / 6, 3 * H / 4};
constexpr engine::Vec2 kUpperTap{300, 600}, kLowerTap{700, 100};

}  // namespace

TEST_F(BallGameTest, ATapInTheBallsHalfSendsItToTheOtherHalfAndATapInTheOtherHalfSendsItOffTheLeftEdge) {
    struct Throw {
        const char* what;
        engine::Vec2 tap;
        engine::Vec2 landed;      // where the flight back ends
        E_THROW_LOCATION during;  // right after the tap
        engine::Vec2 lies;        // once the mask is gone
        E_THROW_LOCATION after;
    };
    const Throw throws[] = {
        {"hit from above", kUpperTap, kLowerLeft, E_THROW_LOCATION::DOWN, kLowerLeft, E_THROW_LOCATION::DOWN},
        {"hit from below", kLowerTap, kUpperLeft, E_THROW_LOCATION::UP, kUpperLeft, E_THROW_LOCATION::UP},
        {"miss from above", kLowerTap, kOffTheLeftEdge, E_THROW_LOCATION::DOWN, kUpperLeft,
         E_THROW_LOCATION::UP},
        {"hit from above again", kUpperTap, kLowerLeft, E_THROW_LOCATION::DOWN, kLowerLeft,
         E_THROW_LOCATION::DOWN},
        {"miss from below", kUpperTap, kOffTheLeftEdge, E_THROW_LOCATION::UP, kUpperLeft,
         E_THROW_LOCATION::UP},
    };
    auto game = openAndSit<game::BallGame>("ball");
    ASSERT_TRUE(game);
    h.advance(0.5f);  // two whole seconds since the game was built
    for (const Throw& t : throws) {
        SCOPED_TRACE(t.what);
        h.backend().audio().clearCalls();
        h.tap(t.tap.x, t.tap.y);
        EXPECT_EQ(game->curLocation, t.during);
        h.frame();
        EXPECT_TRUE(masked());

        // Out to the dog, which heads it.
        h.advance(0.35f - h.kFrame);
        expectNear(game->mBall->getPosition(), kMiddle);
        EXPECT_TRUE(played("musics/effect_top_ball.mp3"));
        h.advance(0.4f);
        EXPECT_EQ(shown(), test::pose(game::E_PET_STATE::YARD_JUMPBALL, game::E_DIRECTION::LEFT, false));
        expectNear(game->mBall->getPosition(), t.landed);

        // Under the mask until 1.2 s after the tap: neither a throw nor the go-back button gets through.
        h.tap(t.tap.x, t.tap.y);
        h.tap(kGoBack.x, kGoBack.y);
        EXPECT_TRUE(listed(game.get()));
        EXPECT_EQ(game->curLocation, t.during);
        h.advance(0.45f);
        EXPECT_FALSE(masked());
        expectNear(game->mBall->getPosition(), t.lies);
        EXPECT_EQ(game->curLocation, t.after);
        h.advance(0.75f);
    }
}

TEST_F(BallGameTest, TapsCountWholeSecondsOfTheWallClockFromTheGameStartAndFromTheLastThrow) {
    // Built 0.9 s into a wall-clock second: two whole seconds have gone by 1.1 s later.
    auto game = openAndSit<game::BallGame>("ball", 0.9);
    ASSERT_TRUE(game);
    struct Tap {
        float after;  // seconds since the game was built
        bool thrown;
    };
    // The first throw's mask is gone from 2.35 s on.
    const Tap taps[] = {{1.05f, false}, {1.15f, true}, {2.6f, false}, {3.05f, false}, {3.15f, true}};
    for (const Tap& t : taps) {
        SCOPED_TRACE(t.after);
        advanceTo(t.after);
        ASSERT_FALSE(masked());
        const E_THROW_LOCATION before = game->curLocation;
        h.tap(kUpperTap.x, kUpperTap.y);
        h.frame();
        EXPECT_EQ(masked(), t.thrown);
        EXPECT_EQ(game->curLocation != before, t.thrown);
    }
}
