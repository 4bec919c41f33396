#include "game/screens/UIProgresser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/CountingLayer.h"
#include "game/ui/AreaType.h"
#include "game/ui/UILayerManager.h"
#include "support/GameHarness.h"
#include "support/StackNames.h"

using game::UILayerManager;
using game::UIProgresser;
namespace E_AREA_TYPE = game::E_AREA_TYPE;

namespace {

using test::stackNames;

using test::kPastTheLaunch;

// A booted game whose stack holds counting screens of the given names instead of the home screen.
struct ProgresserFixture : testing::Test {
    test::GameHarness h;
    std::vector<engine::Ptr<test::CountingLayer>> screens;

    void stackUp(const std::vector<std::string>& names) {
        ASSERT_TRUE(h.boot());
        h.advance(kPastTheLaunch);
        UILayerManager::instance().removeAllLayer(true);
        for (const auto& name : names) {
            screens.push_back(test::screen(name));
            UILayerManager::instance().pushLayer(screens.back());
        }
    }
    UIProgresser* push(float from, float to, const std::string& cur, const std::string& add,
                       bool pop = false) {
        auto progresser = UIProgresser::create(from, to, cur, add, pop);
        UILayerManager::instance().pushLayer(progresser);
        return progresser.get();
    }
};

}  // namespace

TEST_F(ProgresserFixture, TheBarFillsInTwoAndAHalfSecondsWhileTheDogRunsAndTheHouseBounces) {
    stackUp({E_AREA_TYPE::PARLOUR_ROOM});
    UIProgresser* p = push(0, 100, E_AREA_TYPE::PARLOUR_ROOM, E_AREA_TYPE::YARD_ROOM);
    EXPECT_TRUE(p->isDialogLayer);
    EXPECT_EQ(p->getOpacity(), 100);
    // Track 560 wide, caps 22, middle 16: the middle fills what two caps leave.
    EXPECT_FLOAT_EQ(p->maxScaleX, (560.f - 2 * 22) / 16);
    EXPECT_FLOAT_EQ(p->getBarMid()->getScaleX(), 0);
    EXPECT_FLOAT_EQ(p->getBarRight()->getPositionX(), 22);
    EXPECT_EQ(p->getDog()->getPosition(), engine::Vec2(220, 50));

    struct Moment {
        float at;  // seconds since the push
        float fill;
        float houseScale;
    };
    float now = 0;
    for (Moment m :
         {Moment{0.5f, 0.2f, 1}, Moment{1.2f, 0.48f, 1.2f}, Moment{1.4f, 0.56f, 1}, Moment{2.5f, 1, 1}}) {
        SCOPED_TRACE(m.at);
        h.advance(m.at - now);
        now = m.at;
        const float scale = p->maxScaleX * m.fill;
        EXPECT_NEAR(p->getBarMid()->getScaleX(), scale, 0.05);
        EXPECT_NEAR(p->getBarRight()->getPositionX(), 22 + 16 * scale, 1);
        EXPECT_NEAR(p->getDog()->getPositionX(), 220 * (1 - m.fill), 1);
        EXPECT_NEAR(p->getHouse()->getScale(), m.houseScale, 0.01);
    }
    // Full, the right cap ends where the track does.
    EXPECT_FLOAT_EQ(p->getBarRight()->getPositionX() + 22, 560);
    EXPECT_EQ(UILayerManager::instance().getRecentLayer(), p);
}

TEST_F(ProgresserFixture, ItReturnsToAScreenOfTheWantedKindDroppingThoseAboveAndRefreshingIt) {
    stackUp({E_AREA_TYPE::CHOOSE_LAYER, E_AREA_TYPE::PARLOUR_ROOM, E_AREA_TYPE::BATH_ROOM});
    push(0, 100, E_AREA_TYPE::BATH_ROOM, E_AREA_TYPE::PARLOUR_ROOM);
    h.advance(2.7f);
    EXPECT_EQ(stackNames().back(), "UIProgresser");
    EXPECT_EQ(screens[1]->refreshes, 0);
    h.advance(0.1f);
    EXPECT_EQ(stackNames(), (std::vector<std::string>{E_AREA_TYPE::CHOOSE_LAYER, E_AREA_TYPE::PARLOUR_ROOM}));
    EXPECT_EQ(screens[1]->refreshes, 1);
    EXPECT_TRUE(screens[1]->isVisible());
    EXPECT_EQ(screens[2]->getParent(), nullptr);
}

TEST_F(ProgresserFixture, GoingBackPopsTheScreenBeingLeft) {
    stackUp({E_AREA_TYPE::CHOOSE_LAYER, E_AREA_TYPE::PARLOUR_ROOM});
    // The pop flag wins over the name: whatever lies below is where the child lands.
    push(0, 100, E_AREA_TYPE::PARLOUR_ROOM, E_AREA_TYPE::CHOOSE_LAYER, true);
    h.advance(2.8f);
    EXPECT_EQ(stackNames(), (std::vector<std::string>{E_AREA_TYPE::CHOOSE_LAYER}));
    EXPECT_EQ(screens[0]->refreshes, 1);
}

TEST_F(ProgresserFixture, EqualEndsLeaveTheBarStillAndEndAQuarterSecondLater) {
    stackUp({E_AREA_TYPE::CHOOSE_LAYER, E_AREA_TYPE::PARLOUR_ROOM});
    UIProgresser* p = push(40, 40, E_AREA_TYPE::PARLOUR_ROOM, E_AREA_TYPE::CHOOSE_LAYER, true);
    const float scale = p->maxScaleX * 0.4f;
    h.advance(0.2f);
    EXPECT_FLOAT_EQ(p->getBarMid()->getScaleX(), scale);
    EXPECT_EQ(stackNames().back(), "UIProgresser");
    h.advance(0.1f);
    EXPECT_EQ(stackNames(), (std::vector<std::string>{E_AREA_TYPE::CHOOSE_LAYER}));
}

TEST_F(ProgresserFixture, WithoutDestinationItFillsAndChangesNothing) {
    stackUp({E_AREA_TYPE::CHOOSE_LAYER, E_AREA_TYPE::PARLOUR_ROOM});
    auto& stack = UILayerManager::instance();
    // Stacked without names, it stays once full.
    UIProgresser* stacked = push(0, 100, "", E_AREA_TYPE::CHOOSE_LAYER);
    h.advance(3);
    EXPECT_EQ(stack.getRecentLayer(), stacked);
    stack.popLayer();

    // The loading overlay: presented over the stack, swallowing touches, gone after its time.
    stack.showLoading(2.5f);
    auto* overlay = dynamic_cast<UIProgresser*>(stack.getTouchNode());
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->getParent(), h.scene());
    EXPECT_FALSE(stack.isHaveTargetLayer(overlay));
    h.advance(2.4f);
    EXPECT_EQ(stack.getTouchNode(), overlay);
    h.advance(0.2f);
    EXPECT_EQ(stack.getTouchNode(), nullptr);
    EXPECT_EQ(stackNames(), (std::vector<std::string>{E_AREA_TYPE::CHOOSE_LAYER, E_AREA_TYPE::PARLOUR_ROOM}));
}
