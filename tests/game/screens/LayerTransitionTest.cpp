#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/nodes/Layer.h"
#include "game/CountingLayer.h"
#include "game/ui/BaseScreenLayer.h"
#include "game/ui/PopWinUiManager.h"
#include "game/ui/UILayerManager.h"
#include "support/GameHarness.h"

using game::LAYER_ACTION_TYPE;
using game::UILayerManager;

namespace {

using test::dialog;
using test::screen;

int switchSounds(test::GameHarness& h) {
    auto& calls = h.backend().audio().calls();
    return int(std::count_if(calls.begin(), calls.end(), [](auto& c) {
        return c.what == "playEffect" && c.path.find("musics/switchLayer.mp3") != std::string::npos;
    }));
}

}  // namespace

TEST(LayerTransition, AScreenSlidesInOverOneSecondBehindATouchMaskAndTheOldOneSlidesOut) {
    test::GameHarness h;
    auto& stack = UILayerManager::instance();
    auto a = screen("A"), b = screen("B");
    stack.pushLayer(a);
    stack.pushLayer(b, LAYER_ACTION_TYPE::ACTION_RIGHT_TO_LEFT);
    EXPECT_TRUE(UILayerManager::isPushOrPop(a));
    EXPECT_TRUE(UILayerManager::isPushOrPop(b));
    ASSERT_NE(stack.getTouchNode(), nullptr);
    h.frame();
    EXPECT_GT(b->getPositionX(), 1000);  // starts a window's width to the right
    EXPECT_TRUE(a->isVisible());
    h.advance(0.5f);
    EXPECT_EQ(switchSounds(h), 1);
    EXPECT_GT(b->getPositionX(), 0);
    EXPECT_LT(a->getPositionX(), 0);
    EXPECT_TRUE(a->isVisible());  // the visibility rule waits for the end

    h.advance(0.55f);
    EXPECT_EQ(b->getPosition(), engine::Vec2(0, 0));
    EXPECT_EQ(a->getPosition(), engine::Vec2(0, 0));  // put back, hidden
    EXPECT_FALSE(a->isVisible());
    EXPECT_TRUE(b->isVisible());
    EXPECT_FALSE(UILayerManager::isPushOrPop(a) || UILayerManager::isPushOrPop(b));
    EXPECT_EQ(stack.getTouchNode(), nullptr);
    EXPECT_EQ(a->refreshes + b->refreshes, 0);

    stack.popLayer(LAYER_ACTION_TYPE::ACTION_LEFT_TO_RIGHT);
    h.advance(0.5f);
    EXPECT_TRUE(stack.isHaveTargetLayer(b));  // removed only when the slide is over
    h.advance(0.55f);
    EXPECT_FALSE(stack.isHaveTargetLayer(b));
    EXPECT_EQ(b->getParent(), nullptr);
    EXPECT_TRUE(a->isVisible());
    EXPECT_EQ(a->refreshes, 1);
    EXPECT_EQ(switchSounds(h), 2);
}

TEST(LayerTransition, ADialogGrowsForOneSecondAndShrinksForThreeQuarters) {
    test::GameHarness h;
    auto& stack = UILayerManager::instance();
    auto room = screen("Room"), game1 = dialog("Game");
    stack.pushLayer(room);
    stack.pushLayer(game1, LAYER_ACTION_TYPE::ACTION_SCALE_SMALL_TO_BIG);
    EXPECT_EQ(game1->getScale(), 0);
    h.advance(0.5f);
    EXPECT_GT(game1->getScale(), 0.5f);
    h.advance(0.55f);
    EXPECT_FLOAT_EQ(game1->getScale(), 1);
    EXPECT_TRUE(UILayerManager::isPushOrPop(game1));  // the 0.25 s tail
    h.advance(0.25f);
    EXPECT_FALSE(UILayerManager::isPushOrPop(game1));

    stack.popLayer(LAYER_ACTION_TYPE::ACTION_SCALE_BIG_TO_SMALL);
    h.advance(0.8f);
    EXPECT_FLOAT_EQ(game1->getScale(), 0);
    EXPECT_TRUE(stack.isHaveTargetLayer(game1));
    h.advance(0.25f);
    EXPECT_FALSE(stack.isHaveTargetLayer(game1));
    EXPECT_EQ(room->refreshes, 1);
}

TEST(LayerTransition, ADialogWithABackgroundAnimatesOnlyTheBackground) {
    test::GameHarness h;
    auto& stack = UILayerManager::instance();
    auto room = screen("Room"), promote = dialog("Promote");
    promote->m_background = engine::Node::create();
    promote->addChild(promote->m_background);
    stack.pushLayer(room);
    stack.pushLayer(promote, LAYER_ACTION_TYPE::ACTION_BOTTOM_TO_TOP);
    h.frame();
    EXPECT_LT(promote->m_background->getPositionY(), 0);
    EXPECT_EQ(promote->getPosition(), engine::Vec2(0, 0));
    h.advance(1.05f);
    EXPECT_EQ(promote->m_background->getPosition(), engine::Vec2(0, 0));
}

TEST(LayerTransition, ATransitionOnAMarkedLayerIsDroppedWhole) {
    test::GameHarness h;
    auto& stack = UILayerManager::instance();
    auto room = screen("Room"), game1 = dialog("Game");
    stack.pushLayer(room);
    stack.pushLayer(game1, LAYER_ACTION_TYPE::ACTION_SCALE_SMALL_TO_BIG);
    h.advance(0.3f);
    engine::Ptr<engine::Node> mask = stack.getTouchNode();
    stack.popLayer(LAYER_ACTION_TYPE::ACTION_SCALE_BIG_TO_SMALL);  // during the growth
    EXPECT_EQ(stack.getTouchNode(), mask.get());                   // no new mask either
    h.advance(3);
    EXPECT_TRUE(stack.isHaveTargetLayer(game1));  // never completed
    EXPECT_FLOAT_EQ(game1->getScale(), 1);
}

TEST(LayerTransition, AScreenWithoutAPartnerChangesAtOnce) {
    test::GameHarness h;
    auto& stack = UILayerManager::instance();
    auto only = screen("Only");
    stack.pushLayer(only, LAYER_ACTION_TYPE::ACTION_RIGHT_TO_LEFT);
    EXPECT_TRUE(only->isVisible());
    EXPECT_EQ(stack.getTouchNode(), nullptr);
    stack.popLayer(LAYER_ACTION_TYPE::ACTION_RIGHT_TO_LEFT);
    EXPECT_EQ(stack.getRecentLayer(), nullptr);
}

TEST(LayerTransition, ALayerWithoutTheDialogFlagAnimatesLikeADialog) {
    test::GameHarness h;
    auto& stack = UILayerManager::instance();
    auto home = screen("MainLayer");
    auto launch = engine::Layer::create();
    stack.pushLayer(home);
    stack.pushLayer(launch, LAYER_ACTION_TYPE::ACTION_SCALE_SMALL_TO_BIG);
    EXPECT_EQ(launch->getScale(), 0);  // scaled whole, against the top full screen
    EXPECT_EQ(home->getScale(), 1);
    h.advance(1.05f);
    EXPECT_FLOAT_EQ(launch->getScale(), 1);
    EXPECT_FALSE(home->isVisible());  // yet a full screen for the visibility rule
}
