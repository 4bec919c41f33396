#include "game/ui/HintHand.h"

#include <gtest/gtest.h>

#include "game/ui/UILayerManager.h"
#include "support/GameHarness.h"

namespace {

game::HintHand* handOn(engine::Node* screen) {
    for (const auto& child : screen->getChildren())
        if (auto* hand = dynamic_cast<game::HintHand*>(child.get())) return hand;
    return nullptr;
}

int hintsLogged(const test::GameHarness& h) {
    int n = 0;
    for (const std::string& line : h.logLines()) n += line.starts_with("hint: ");
    return n;
}

}  // namespace

// The hand comes 4 s after the last touch and every 8 s after that, goes at the first touch (a finger
// down or a move) and lets that touch through to what is beneath it.
TEST(HintHand, ComesAfterFourIdleSecondsAgainEveryEightAndGoesAtTheFirstTouch) {
    test::GameHarness h;
    ASSERT_TRUE(h.boot());
    h.advance(test::kPastTheLaunch);
    engine::Node* home = game::UILayerManager::instance().getRecentLayer();
    game::HintHand* hand = handOn(home);
    ASSERT_NE(hand, nullptr);
    h.tap(600, 680);  // the sky: the idle time starts again
    h.advance(3.9f);
    EXPECT_FALSE(hand->isVisible());
    EXPECT_EQ(hintsLogged(h), 0);
    h.advance(0.3f);
    EXPECT_TRUE(hand->isVisible());
    EXPECT_EQ(hintsLogged(h), 1);
    EXPECT_TRUE(h.logged("hint: MainLayer tap play"));

    h.advance(7.7f);
    EXPECT_EQ(hintsLogged(h), 1);
    h.advance(0.3f);
    EXPECT_EQ(hintsLogged(h), 2);
    EXPECT_TRUE(hand->isVisible());

    // A finger on the sky: the hand goes at the next frame and the sky still answers.
    h.backend().audio().clearCalls();
    h.touchDown(600, 680);
    h.frame();
    EXPECT_FALSE(hand->isVisible());
    EXPECT_TRUE(h.director().getEventDispatcher().lastTouchTaken());
    ASSERT_FALSE(h.backend().audio().calls().empty());
    EXPECT_EQ(h.backend().audio().calls().back().path, "musics/effect_tap_sparkle.mp3");
    // A held finger that moves is a touch too.
    h.advance(3);
    h.touchMove(610, 680);
    h.advance(3);
    h.touchUp(610, 680);
    EXPECT_EQ(hintsLogged(h), 2);
    h.advance(4.1f);
    EXPECT_EQ(hintsLogged(h), 3);
}
