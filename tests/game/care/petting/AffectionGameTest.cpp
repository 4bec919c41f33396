#include <gtest/gtest.h>

#include "game/ui/CheerBurst.h"

#include <string>
#include <vector>

#include "engine/skeleton/SkeletonAnimation.h"
#include "game/care/CareGameLayer.h"
#include "game/care/GameListNode.h"
#include "game/dog/PetNode.h"
#include "game/rooms/AreaLayer.h"
#include "game/rooms/FuncListNode.h"
#include "game/rooms/RoomArea.h"
#include "game/ui/GameTools.h"
#include "game/ui/UILayerManager.h"
#include "support/GameHarness.h"
#include "support/Playing.h"
#include "support/RoomLists.h"

using game::AreaLayer;
using game::UILayerManager;
using test::playing;

namespace {

using test::kPastTheLaunch;
constexpr float kAffectionUnfolded = 0.45f;
constexpr float kAffectionSlide = 0.5f;
// The yard's list places of the two, 110 points apart below the list's place.
constexpr int kPalmPlace = 3;
constexpr int kTeasePlace = 4;

engine::Vec2 iconAt(int place) {
    return game::GameListNode::kScreenPosition - engine::Vec2(0, 110 * float(place) - 10);
}

// The game past its launch, in the yard with its care-game list unfolded.
struct AffectionGameTest : ::testing::Test {
    test::GameHarness h;
    AreaLayer* room = nullptr;

    void SetUp() override {
        ASSERT_TRUE(h.boot());
        h.advance(kPastTheLaunch);
        auto layer = AreaLayer::create(game::E_AREA_TYPE::YARD_ROOM);
        UILayerManager::instance().pushLayer(layer);
        room = layer.get();
        h.advance(kAffectionUnfolded);
    }
    game::PetNode* pet() const { return room->areaNode->petNode; }
    engine::Node* top() const { return UILayerManager::instance().getRecentLayer(); }
    // Presses the icon at list place `place`, slides the finger away and lifts it elsewhere: the game
    // opens on the release, wherever it is.
    engine::Node* open(int place) {
        const engine::Vec2 at = iconAt(place);
        h.touchDown(at.x, at.y);
        h.frame();
        EXPECT_EQ(top(), room);
        h.touchMove(300, 600);
        h.touchUp(300, 600);
        return top();
    }
    size_t effectsOf(const std::string& file) {
        size_t n = 0;
        for (const auto& call : h.backend().audio().calls())
            if (call.what == "playEffect" && call.path.ends_with(file)) ++n;
        return n;
    }
    size_t effectStops() {
        size_t n = 0;
        for (const auto& call : h.backend().audio().calls()) n += call.what == "stopAllEffects";
        return n;
    }
    bool listsHome() const { return test::listsAway(*room); }
};

}  // namespace

TEST_F(AffectionGameTest, PalmLicksTheHandToASoundEverySecondAndClosesAtThreeSecondsWithTheDogStanding) {
    engine::Node* game = open(kPalmPlace);
    ASSERT_EQ(game->getName(), "PalmGame");
    EXPECT_FALSE(pet()->isUpdate);
    EXPECT_FALSE(room->isAddTickShow);
    auto* palm = dynamic_cast<game::CareGameLayer*>(game);
    ASSERT_TRUE(palm->mNode);
    engine::Node* background = room->m_background.get();
    EXPECT_EQ(palm->mNode->getParent(), background);
    EXPECT_EQ(palm->mNode->getPosition(), engine::Vec2(background->getContentSize().width / 2 - 10, 230));
    h.backend().audio().clearCalls();

    // Just after each lick is due, the count of licks heard so far.
    const struct {
        float at;
        size_t licks;
    } checks[] = {{0.45f, 0}, {0.55f, 1}, {1.45f, 1}, {1.55f, 2}, {2.45f, 2}, {2.55f, 3}, {2.95f, 3}};
    float now = 0;
    for (const auto& c : checks) {
        SCOPED_TRACE(c.at);
        h.advance(c.at - now);
        now = c.at;
        EXPECT_EQ(top(), game);
        EXPECT_EQ(playing(pet()->armature.get()), "hsq_bzm_lickhand");
        EXPECT_TRUE(pet()->armature->getState().isLooping());
        EXPECT_EQ(effectsOf("musics/effect_lick_hand.mp3"), c.licks);
    }
    EXPECT_EQ(effectStops(), 0u);
    h.advance(0.1f);
    // The licks stop as the cheer starts; the room comes back after it.
    EXPECT_EQ(effectStops(), 1u);
    EXPECT_EQ(effectsOf("musics/effect_cheer.mp3"), 1u);
    EXPECT_EQ(top(), game);
    h.advance(game::CheerBurst::kSeconds);
    EXPECT_EQ(top(), room);
    EXPECT_TRUE(pet()->isUpdate);
    EXPECT_TRUE(room->isAddTickShow);
    EXPECT_EQ(palm->mNode, nullptr);
    h.advance(1);
    EXPECT_EQ(playing(pet()->armature.get()), "hsq_bzm_stand");
    // The repeated lick went with the game.
    EXPECT_EQ(effectsOf("musics/effect_lick_hand.mp3"), 3u);
    EXPECT_TRUE(listsHome());
}

TEST_F(AffectionGameTest, TeaseHidesTheDogAndTheBannerBehindItsCloseUpAndBringsBothBack) {
    const std::string state = playing(pet()->armature.get());
    const size_t bannersBefore = h.native().callsNamed("showBanner").size();
    const size_t hiddenBefore = h.native().callsNamed("hideBanner").size();
    engine::Node* game = open(kTeasePlace);
    ASSERT_EQ(game->getName(), "TeaseGame");
    const auto hidden = h.native().callsNamed("hideBanner");
    ASSERT_EQ(hidden.size(), hiddenBefore + 1);
    EXPECT_EQ(hidden.back().arg, "");
    auto* tease = dynamic_cast<game::CareGameLayer*>(game);
    ASSERT_TRUE(tease->mNode);
    engine::Node* background = room->m_background.get();
    const engine::Size W = background->getContentSize();
    EXPECT_EQ(tease->mNode->getPosition(), engine::Vec2(W.width / 2, -W.height / 2));
    EXPECT_FLOAT_EQ(tease->mNode->getScaleX(),
                    game::GameTools::getInstance().getFitInScaleFit() / background->getScaleX());
    h.backend().audio().clearCalls();

    h.advance(0.1f);
    EXPECT_EQ(effectsOf("musics/effect_lick_screen.mp3"), 1u);
    EXPECT_FALSE(pet()->isVisible());
    // The hand, the licking and the slobber, each later one above the earlier, each played once.
    std::vector<std::string> closeUps;
    for (const auto& child : tease->mNode->getChildren()) {
        auto* skeleton = dynamic_cast<engine::SkeletonAnimation*>(child.get());
        ASSERT_NE(skeleton, nullptr);
        ASSERT_TRUE(skeleton->isValid());
        EXPECT_EQ(skeleton->getSkeleton()->getData().file, "images/layer/gameLayer/Pet/hsq_zm.json");
        EXPECT_FALSE(skeleton->getState().isLooping());
        closeUps.push_back(playing(skeleton));
    }
    EXPECT_EQ(closeUps, (std::vector<std::string>{"hsq_zm_hand", "hsq_zm_lickscreen", "hsq_zm_slobber"}));

    h.advance(2.8f);
    EXPECT_EQ(top(), game);
    EXPECT_FALSE(pet()->isVisible());
    EXPECT_EQ(h.native().callsNamed("showBanner").size(), bannersBefore);
    h.advance(0.15f);
    // The dog is back for the cheer, and the room after it, the dog standing as it stood.
    EXPECT_TRUE(pet()->isVisible());
    EXPECT_EQ(top(), game);
    h.advance(game::CheerBurst::kSeconds);
    EXPECT_EQ(top(), room);
    EXPECT_EQ(playing(pet()->armature.get()), state);
    // The game's own request and the room's on its refresh.
    const auto shown = h.native().callsNamed("showBanner");
    ASSERT_EQ(shown.size(), bannersBefore + 2);
    EXPECT_EQ(shown.back().arg, "Bottom");
    EXPECT_EQ(shown[shown.size() - 2].arg, "Bottom");
    EXPECT_EQ(tease->mNode, nullptr);
    h.advance(kAffectionSlide);
    EXPECT_TRUE(listsHome());
}
