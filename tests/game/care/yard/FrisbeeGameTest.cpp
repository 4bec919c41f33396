#include "game/care/yard/FrisbeeGame.h"

#include <gtest/gtest.h>

#include <optional>

#include "game/YardGameFixture.h"

using game::E_DIRECTION;
using game::E_PET_STATE;
using game::E_THROW_LOCATION;
using test::expectNear;
using test::H;
using test::pose;
using test::W;

namespace {

using FrisbeeGameTest = test::YardGameFixture;

constexpr engine::Vec2 kThrower{W / 6, 3 * H / 4};
constexpr engine::Vec2 kShortEnd{7 * W / 12, 4 * H / 5};
constexpr engine::Vec2 kLongEnd{7 * W / 6, 3 * H / 4};
constexpr float kPlayX = 350 + 256;

// A moment of a throw, in seconds after the tap.
struct Moment {
    float at;
    test::Pose dog;
    std::optional<float> dogX;            // when it stands still
    std::optional<engine::Vec2> frisbee;  // where it shows; none while the dog has it
    bool masked;
    const char* sound;  // started since the moment before; none when null
};

}  // namespace

// The yard's dog plays 256 points right of x 350: the short throw takes it 0.014 s out to the catch and
// 0.726 s back to the thrower's spot, the long one 0.981 s out and as long back.
TEST_F(FrisbeeGameTest, ShortAndLongThrowsAlternateAndTheDogCatchesEachAndBringsItBack) {
    const float shortOut = (kPlayX - kShortEnd.x) / 600, back = (kPlayX - kThrower.x) / 600;
    const float longOut = (kLongEnd.x - kPlayX) / 600;
    EXPECT_NEAR(shortOut, 0.014f, 0.001f);
    EXPECT_NEAR(back, 0.726f, 0.001f);
    EXPECT_NEAR(longOut, 0.981f, 0.001f);
    const auto sit = pose(E_PET_STATE::HELD_SIT, E_DIRECTION::LEFT);
    const auto jump = pose(E_PET_STATE::YARD_JUMPFLY, E_DIRECTION::LEFT, false);
    const auto carry = pose(E_PET_STATE::YARD_RUN_FULL, E_DIRECTION::LEFT);
    const auto land = pose(E_PET_STATE::YARD_JUMPFLY2, E_DIRECTION::LEFT, false);
    const auto home = pose(E_PET_STATE::YARD_RUN_EMPTY, E_DIRECTION::RIGHT);
    struct Throw {
        const char* what;
        E_THROW_LOCATION next;
        std::vector<Moment> moments;
    };
    const Throw throws[] = {
        {"short",
         E_THROW_LOCATION::DOWN,
         {
             {0.37f, jump, kShortEnd.x, kShortEnd, true, "musics/effect_fribee.mp3"},
             {0.6f, carry, std::nullopt, std::nullopt, true, "musics/effect_run.mp3"},
             {shortOut + 0.4f + back + 0.1f, land, kThrower.x, std::nullopt, true, nullptr},
             {shortOut + back + 1.6f, home, std::nullopt, std::nullopt, true, nullptr},
             {shortOut + back + 2.25f, sit, kPlayX, kThrower, false, nullptr},
         }},
        {"long",
         E_THROW_LOCATION::UP,
         {
             {0.5f, pose(E_PET_STATE::YARD_RUN_EMPTY, E_DIRECTION::RIGHT), std::nullopt, kLongEnd, true,
              nullptr},
             {longOut + 0.1f, jump, kLongEnd.x, kLongEnd, true, "musics/effect_fribee.mp3"},
             {longOut + 0.6f, carry, std::nullopt, std::nullopt, true, "musics/effect_run.mp3"},
             {longOut + 0.4f + back + 0.1f, land, kThrower.x, std::nullopt, true, nullptr},
             {longOut + back + 1.6f, home, std::nullopt, std::nullopt, true, nullptr},
             {longOut + back + 2.25f, sit, kPlayX, kThrower, false, nullptr},
         }},
    };

    auto game = openAndSit<game::FrisbeeGame>("frisbee");
    ASSERT_TRUE(game);
    double tapped = 1.05;  // the first throw is taken as soon as the dog sits
    for (const Throw& t : throws) {
        SCOPED_TRACE(t.what);
        if (&t != throws) {
            // The throw before is over, but 3.4 s after it only three whole seconds have gone by.
            advanceTo(tapped - 0.6);
            const E_THROW_LOCATION before = game->curLocation;
            h.tap(500, 300);
            h.frame();
            EXPECT_FALSE(masked());
            EXPECT_EQ(game->curLocation, before);
        }
        advanceTo(tapped);
        h.tap(500, 300);
        EXPECT_EQ(game->curLocation, t.next);
        for (const Moment& m : t.moments) {
            SCOPED_TRACE(m.at);
            h.backend().audio().clearCalls();
            advanceTo(tapped + m.at);
            EXPECT_EQ(shown(), m.dog);
            if (m.dogX) {
                EXPECT_NEAR(pet().getPositionX(), *m.dogX, 0.5f);
            }
            EXPECT_FLOAT_EQ(pet().getPositionY(), 230);
            EXPECT_EQ(game->mFrisbee->isVisible(), m.frisbee.has_value());
            if (m.frisbee) expectNear(game->mFrisbee->getPosition(), *m.frisbee);
            EXPECT_EQ(masked(), m.masked);
            if (m.sound) {
                EXPECT_TRUE(played(m.sound));
            }
            // Nothing gets through to the game while the mask is up.
            if (m.masked) h.tap(kGoBack.x, kGoBack.y);
            EXPECT_TRUE(listed(game.get()));
        }
        tapped += 4;
    }
}
