#include "game/care/yard/ThrowGame.h"

#include <gtest/gtest.h>

#include "game/YardGameFixture.h"
#include "game/care/yard/BallGame.h"
#include "game/care/yard/FrisbeeGame.h"

using game::E_DIRECTION;
using game::E_PET_STATE;
using test::pose;

namespace {

using ThrowGameTest = test::YardGameFixture;

constexpr engine::Vec2 kPropStart{test::W / 6, 3 * test::H / 4};

}  // namespace

// Ball and frisbee, one after the other in the same yard: each game's whole life from the dog's entry to
// the room it leaves behind.
TEST_F(ThrowGameTest, TheDogRunsInAndSitsForThePropAndAfterTheGoBackButtonRunsBackToItsPlace) {
    for (const char* key : {"ball", "frisbee"}) {
        SCOPED_TRACE(key);
        h.backend().audio().clearCalls();
        auto game = open<game::ThrowGame>(key);
        ASSERT_TRUE(game);
        EXPECT_TRUE(h.backend().audio().currentMusic().ends_with("musics/music_gameBGM.mp3"));
        engine::Node* prop = game->mNode.get();
        ASSERT_TRUE(prop);
        EXPECT_EQ(prop->getParent(), room->m_background.get());

        // The dog runs right under a mask, which swallows the go-back button.
        h.advance(2 * h.kFrame);
        EXPECT_TRUE(masked());
        EXPECT_EQ(shown(), pose(E_PET_STATE::YARD_RUN_EMPTY, E_DIRECTION::RIGHT));
        EXPECT_FALSE(prop->isVisible());
        h.advance(0.5f);
        EXPECT_GT(pet().getPositionX(), kPetX);
        EXPECT_LT(pet().getPositionX(), kPetX + 256);
        h.tap(kGoBack.x, kGoBack.y);
        EXPECT_TRUE(listed(game.get()));
        EXPECT_TRUE(game->mBtn_goback->isVisible());

        // It sits a quarter of the width further right, and the prop shows at the upper left.
        h.advance(0.5f);
        EXPECT_EQ(pet().getPosition(), engine::Vec2(kPetX + 256, kPetY));
        EXPECT_EQ(game->curPetPos, pet().getPosition());
        EXPECT_EQ(shown(), pose(E_PET_STATE::HELD_SIT, E_DIRECTION::LEFT));
        EXPECT_FALSE(masked());
        EXPECT_TRUE(prop->isVisible());
        EXPECT_EQ(prop->getPosition(), kPropStart);
        EXPECT_TRUE(listsAway(200));

        // Go-back: the prop goes at once, the room music comes back, the lists slide home, and the dog
        // runs back under a mask and stands.
        h.tap(kGoBack.x, kGoBack.y);
        EXPECT_FALSE(game->mBtn_goback->isVisible());
        EXPECT_EQ(prop->getParent(), nullptr);
        EXPECT_TRUE(h.backend().audio().currentMusic().ends_with("musics/music_Arealayer_BGM.mp3"));
        h.advance(2 * h.kFrame);
        EXPECT_TRUE(masked());
        EXPECT_EQ(shown(), pose(E_PET_STATE::YARD_RUN_EMPTY, E_DIRECTION::LEFT));
        h.advance(0.5f);
        EXPECT_TRUE(listsAway(0));
        EXPECT_TRUE(room->mFuncListNode->setBtnList.closeBtn->isVisible());
        EXPECT_TRUE(listed(game.get()));
        const size_t banners = h.native().callsNamed("showBanner").size();
        h.advance(0.5f);
        EXPECT_EQ(pet().getPosition(), engine::Vec2(kPetX, kPetY));
        EXPECT_EQ(shown(), pose(E_PET_STATE::HOME_STAND, E_DIRECTION::RIGHT));
        EXPECT_FALSE(masked());
        EXPECT_FALSE(listed(game.get()));
        EXPECT_EQ(game::UILayerManager::instance().getRecentLayer(), room);
        EXPECT_TRUE(pet().isUpdate);
        EXPECT_TRUE(room->isAddTickShow);
        EXPECT_EQ(h.native().callsNamed("showBanner").size(), banners + 1);
    }
}
