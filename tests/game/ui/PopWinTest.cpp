/*
 * Drives popups, the touch mask and the screen stack through a harness whose clock and taps the
 * tests control. A popup reaches the scene either through popWin, which may refuse it, or through
 * pushLayer, and PopBack takes it off by either route. Permission lists, a queue and the scene are
 * shared state, so most tests check the lists along with the parent of the popup. Timing matters
 * throughout: panels grow and shrink for half a second, and the advances are picked to land just
 * before or after such a limit.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/nodes/Label.h"
#include "game/ui/PopWinLayer.h"
#include "game/ui/PopWinUiManager.h"
#include "game/ui/TouchLayer.h"
#include "game/ui/UILayerManager.h"
#include "support/GameHarness.h"

using game::PopWinDomain_type;
using game::PopWinLayer;
using game::PopWinUiManager;
using game::UILayerManager;

namespace {

// The tag goes in twice, as a parameter of the popup and as its node name. The popup is only
// constructed here; showing it is left to popWin or pushLayer.
engine::Ptr<PopWinLayer> popup(PopWinDomain_type type, const std::string& tag = "parentControl") {
    auto p = engine::make<PopWinLayer>(game::PopWinParams{.type = type, .tag = tag});
    p->setName(tag);
    return p;
}

// Goes into the low permission list, so it can stand beside other low popups but is refused while
// a high one is up.
engine::Ptr<PopWinLayer> notice(const std::string& tag = "parentControl") {
    return popup(PopWinDomain_type::PopWinType_noticeDialog, tag);
}
// Goes into the high permission list: once shown, it makes popWin refuse the popups that come
// after it.
engine::Ptr<PopWinLayer> warn(const std::string& tag = "exitGame") {
    return popup(PopWinDomain_type::PopWinType_warnDialog, tag);
}

// A node below every popup that counts the touches reaching it.
struct TouchCounter {
    // The listener keeps a pointer to this counter, so the counter must stay where it is as long
    // as touches are sent. The node and the count have initialisers of their own and are ready
    // before this body runs.
    explicit TouchCounter(engine::Node* scene) {
        auto listener = engine::EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [this](const engine::Touch&) { return ++began, true; };
        node->setContentSize({1024, 768});
        node->addEventListener(listener);
        // Order -1 puts the node beneath children added at 0 or above, so a touch counted here has
        // passed whatever lay over it.
        scene->addChild(node, -1);
    }
    engine::Ptr<engine::Node> node = engine::Node::create();
    int began = 0;
};

}  // namespace

TEST(PopWinDomain, KindsFixTheDrawingOrderAndThePermissionList) {
    test::GameHarness h;
    struct Case {
        PopWinDomain_type type;
        int zOrder;
        // Compared by address, since the popup must use the very list the manager owns, not one
        // with equal contents.
        game::PopWinList* list;
    } cases[] = {
        {PopWinDomain_type::PopWinType_noticeDialog, 9999, &PopWinUiManager::Dialog_PermissionLow},
        {PopWinDomain_type::PopWinType_serverDialog, 9998, &PopWinUiManager::Dialog_PermissionLow},
        {PopWinDomain_type::PopWinType_touchADialog, 9997, &PopWinUiManager::Dialog_PermissionLow},
        {PopWinDomain_type::PopWinType_warnDialog, 10000, &PopWinUiManager::Dialog_PermissionHigh},
    };
    for (const Case& c : cases) {
        // Construction alone settles the order and the list, and queues the server popup; popWin
        // is never called in this test.
        auto p = popup(c.type);
        EXPECT_EQ(p->getZOrder(), c.zOrder);
        EXPECT_EQ(&p->getTable(), c.list);
        EXPECT_TRUE(p->isDialogLayer);
    }
    // The server popup alone waits in the queue.
    EXPECT_EQ(PopWinUiManager::Dialog_Cached.size(), 1u);
}

// The order of arrival counts: a high popup may join a low one already shown, but nothing low may
// follow it.
TEST(PopWinUiManager, AHighPermissionPopupKeepsEveryOtherOut) {
    test::GameHarness h;
    auto& presenter = PopWinUiManager::getInstance();
    auto gate = notice(), exitGame = warn(), late = notice("late");
    ASSERT_TRUE(presenter.popWin(gate));
    EXPECT_EQ(gate->getParent(), h.scene());
    EXPECT_EQ(gate->getLocalZOrder(), 9999);
    ASSERT_TRUE(presenter.popWin(exitGame));
    EXPECT_EQ(exitGame->getLocalZOrder(), 10000);

    EXPECT_FALSE(presenter.popWin(late));
    EXPECT_EQ(late->getParent(), nullptr);
    // The one entry is the first popup. A refused popup is neither attached nor listed.
    EXPECT_EQ(PopWinUiManager::Dialog_PermissionLow.size(), 1u);

    // Leaving the scene takes a popup out of its list; then popups are welcome again.
    exitGame->removeFromParent();
    EXPECT_TRUE(PopWinUiManager::Dialog_PermissionHigh.empty());
    EXPECT_TRUE(presenter.popWin(late));
}

TEST(PopWinUiManager, TheBackKeyClosesTheFrontLowPopupStillInTheScene) {
    test::GameHarness h;
    auto& presenter = PopWinUiManager::getInstance();
    // With no popup at all the answer is true; it is false below, both when a popup is closed and
    // when a high one stands in the way.
    EXPECT_TRUE(presenter.removeDialogFromFront());

    auto first = notice("first"), second = notice("second"), gone = notice("gone");
    presenter.popWin(first);
    presenter.popWin(second);
    auto offstage = engine::Node::create();
    presenter.popWin(gone, offstage);  // listed, but not in the running scene
    h.advance(0.6f);                   // the panels have grown

    // The search starts from the latest popup. That one hangs on a node outside the scene and is
    // passed over, so the second is closed and the first stays.
    EXPECT_FALSE(presenter.removeDialogFromFront());
    h.advance(0.6f);  // and the front one has shrunk away
    EXPECT_EQ(second->getParent(), nullptr);
    EXPECT_EQ(first->getParent(), h.scene());

    auto exitGame = warn();
    presenter.popWin(exitGame);
    // While the exit question is up, the back key leaves the low popups beneath it alone.
    EXPECT_FALSE(presenter.removeDialogFromFront());
    EXPECT_EQ(first->getParent(), h.scene());
    // The back key closes through the slow form of PopBack, which is why the panel above needed
    // time to shrink.
    EXPECT_TRUE(h.logged("opWinLayer:PopBack. isQuickDestroy== false"));
}

TEST(TouchLayer, AnInvisibleMaskSwallowsEveryTouchUntilItsTimeIsUp) {
    test::GameHarness h;
    TouchCounter below(h.scene());
    auto& stack = UILayerManager::instance();
    stack.showTouchNode(1);
    auto* mask = stack.getTouchNode();
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(mask->getOpacity(), 0);
    h.tap(10, 10);
    h.tap(1000, 700);
    EXPECT_EQ(below.began, 0);
    // A mask in the scene keeps popups out just as a high permission popup does.
    EXPECT_FALSE(PopWinUiManager::getInstance().popWin(notice()));

    // Just past the one second asked for. The manager must forget the mask as well as detach it,
    // and the next tap gets through.
    h.advance(1.05f);
    EXPECT_EQ(stack.getTouchNode(), nullptr);
    h.tap(10, 10);
    EXPECT_EQ(below.began, 1);
}

TEST(TouchLayer, ANewMaskReplacesTheOldAtOnce) {
    test::GameHarness h;
    auto& stack = UILayerManager::instance();
    stack.showTouchNode(0.5f);
    // Held by a counted pointer so that its parent can still be asked for after the manager has
    // let it go.
    engine::Ptr<engine::Node> first = stack.getTouchNode();
    h.advance(0.3f);
    stack.showTouchNode();  // no time: stays until removed
    EXPECT_EQ(first->getParent(), nullptr);
    // Far beyond the 0.2 s the first mask had left: its timer must not take down its successor.
    h.advance(5);
    ASSERT_NE(stack.getTouchNode(), nullptr);
    EXPECT_EQ(stack.getTouchNode()->getParent(), h.scene());
    // A negative time counts as no time, so this mask also stays until it is removed.
    stack.showTouchNode(-1);
    h.advance(5);
    EXPECT_NE(stack.getTouchNode(), nullptr);
    stack.removeTouchNode();
    EXPECT_EQ(stack.getTouchNode(), nullptr);
    EXPECT_TRUE(PopWinUiManager::Dialog_PermissionHigh.empty());
}

TEST(TouchLayer, AMaskRefusedUnderTheExitConfirmationBlocksNothing) {
    test::GameHarness h;
    auto& stack = UILayerManager::instance();
    auto exitGame = warn();
    PopWinUiManager::getInstance().popWin(exitGame);

    stack.showTouchNode(0.2f);
    // The manager keeps hold of a refused mask although it has no parent, so removeTouchNode is
    // still needed to clear it.
    ASSERT_NE(stack.getTouchNode(), nullptr);
    EXPECT_EQ(stack.getTouchNode()->getParent(), nullptr);
    // The one entry is the exit question; the refused mask was not listed.
    EXPECT_EQ(PopWinUiManager::Dialog_PermissionHigh.size(), 1u);
    EXPECT_EQ(stack.getTouchNode()->getNumberOfRunningActions(), 0u);  // nor waits outside the scene
    h.advance(1);
    EXPECT_NE(stack.getTouchNode(), nullptr);  // its timer never ran
    stack.removeTouchNode();
    EXPECT_EQ(stack.getTouchNode(), nullptr);
}

TEST(UILayerManager, RemoveAllLayerLeavesPopupsAndTheMask) {
    test::GameHarness h;
    auto& stack = UILayerManager::instance();
    auto screen = engine::make<game::BaseScreenLayer>();
    stack.pushLayer(screen);
    auto gate = notice();
    PopWinUiManager::getInstance().popWin(gate);
    stack.showTouchNode();
    // Only layers that were pushed belong to the stack. The popup and the mask were attached
    // without it and therefore stay.
    stack.removeAllLayer(true);
    EXPECT_EQ(screen->getParent(), nullptr);
    EXPECT_EQ(gate->getParent(), h.scene());
    EXPECT_EQ(stack.getTouchNode()->getParent(), h.scene());
}

TEST(PopWinLayer, BackdropTakesItsOpacityAndTouchesCloseOnlyWhenAsked) {
    test::GameHarness h;
    TouchCounter below(h.scene());
    auto& presenter = PopWinUiManager::getInstance();
    // The three rows: a plain popup swallows the tap and stays, one with isTouchClose swallows it
    // and closes, and one with isCannotTouch lets it through to the node below and stays.
    struct Case {
        game::PopWinParams params;
        bool closedByTap;
        int touchesBelow;
    } cases[] = {
        {{.type = PopWinDomain_type::PopWinType_noticeDialog, .tag = "helpInfo", .opacity = 150}, false, 0},
        {{.type = PopWinDomain_type::PopWinType_noticeDialog, .tag = "helpInfo", .isTouchClose = true},
         true,
         0},
        {{.type = PopWinDomain_type::PopWinType_noticeDialog, .tag = "helpInfo", .isCannotTouch = true},
         false,
         1},
    };
    for (const Case& c : cases) {
        below.began = 0;
        auto p = engine::make<PopWinLayer>(c.params);
        ASSERT_TRUE(presenter.popWin(p));
        EXPECT_EQ(p->getOpacity(), c.params.opacity);
        // The growth must be over before the tap, because a close asked for during it is ignored
        // and the second row would fail.
        h.advance(0.6f);
        h.tap(500, 400);
        h.advance(0.6f);  // a closing panel shrinks for 0.5 s
        EXPECT_EQ(p->getParent() == nullptr, c.closedByTap) << int(c.params.opacity);
        EXPECT_EQ(below.began, c.touchesBelow);
        // Clears the scene for the next row. In the second row the popup has already gone, and
        // closing it again must do no harm.
        p->PopBack(true);
    }
    EXPECT_TRUE(PopWinUiManager::Dialog_PermissionLow.empty());
}

TEST(PopWinLayer, AStackedPopupLeavesTheScreenStackWhenClosed) {
    test::GameHarness h;
    auto& stack = UILayerManager::instance();
    auto room = engine::make<game::BaseScreenLayer>();
    auto careGame =
        engine::make<PopWinLayer>(game::PopWinParams{.type = PopWinDomain_type::PopWinType_noticeDialog});
    stack.pushLayer(room);
    stack.pushLayer(careGame);
    // Without a tag the popup closes at once, so no time is advanced before the checks. A tagged
    // one on the stack shrinks first.
    careGame->PopBack();
    EXPECT_FALSE(stack.isHaveTargetLayer(careGame));
    EXPECT_EQ(careGame->getParent(), nullptr);
    EXPECT_EQ(stack.getRecentLayer(), room.get());
}

TEST(PopWinLayer, PopBackWaitsForThePanelUnlessQuick) {
    test::GameHarness h;
    auto& presenter = PopWinUiManager::getInstance();
    auto gate = notice();
    ASSERT_TRUE(presenter.popWin(gate));
    // The panel starts at scale 0 and grows to its full size in 0.5 s.
    EXPECT_EQ(gate->popwinBg->getScale(), 0);
    h.advance(0.2f);
    gate->PopBack();  // still growing: ignored
    h.advance(0.4f);
    EXPECT_EQ(gate->getParent(), h.scene());
    EXPECT_FLOAT_EQ(gate->popwinBg->getScale(), 1);

    gate->PopBack();  // shrinks for 0.5 s, then goes
    h.advance(0.2f);
    // Were this call to start the shrink afresh, the popup would still be there 0.35 s later.
    // Instead the first shrink ends on time, 0.55 s having passed since it began.
    gate->PopBack();  // ignored during the shrink
    EXPECT_EQ(gate->getParent(), h.scene());
    h.advance(0.35f);
    EXPECT_EQ(gate->getParent(), nullptr);
    EXPECT_TRUE(PopWinUiManager::Dialog_PermissionLow.empty());

    auto second = notice();
    // The last argument is the scale the panel grows to, in place of 1.
    presenter.popWin(second, nullptr, 0.9f);
    h.advance(0.1f);
    // The quick form works only 0.1 s into the growth, when a plain PopBack would be ignored, and
    // it skips the shrink too.
    second->PopBack(true);
    EXPECT_EQ(second->getParent(), nullptr);

    auto third = notice();
    presenter.popWin(third, nullptr, 0.9f);
    h.advance(0.6f);
    EXPECT_FLOAT_EQ(third->popwinBg->getScale(), 0.9f);
}

TEST(PopWinLayer, AnAutoCloseRefusedDuringTheGrowthIsRetriedOneCloseTimeLater) {
    test::GameHarness h;
    auto p = engine::make<PopWinLayer>(game::PopWinParams{
        .type = PopWinDomain_type::PopWinType_noticeDialog, .tag = "reckonTime", .closeTime = 0.3f});
    PopWinUiManager::getInstance().popWin(p);
    h.advance(0.35f);  // the first try falls in the 0.5 s growth
    EXPECT_EQ(p->getParent(), h.scene());
    // The refused try at 0.3 s set the timer back, so it holds about 0.05 s here. The next try
    // comes at about 0.6 s, when the growth is over.
    EXPECT_LT(p->timer, 0.1f);
    h.advance(0.3f);  // the second try closes it ("reckonTime" closes without shrinking)
    EXPECT_EQ(p->getParent(), nullptr);
}

TEST(PopWinLayer, AStackedTaggedPopupShrinksOffTheStack) {
    test::GameHarness h;
    auto& stack = UILayerManager::instance();
    auto room = engine::make<game::BaseScreenLayer>();
    auto pause = notice("pause");
    stack.pushLayer(room);
    stack.pushLayer(pause);
    // Asked for once, directly after the push. The popup must stay listed while it shrinks, yet
    // leave the stack without a second call.
    pause->PopBack();
    h.advance(0.5f);
    EXPECT_TRUE(stack.isHaveTargetLayer(pause));
    h.advance(0.55f);
    EXPECT_FALSE(stack.isHaveTargetLayer(pause));
}

TEST(PopWinLayer, TheTitleAndTheCloseButtonSitOnThePanel) {
    test::GameHarness h;
    auto p = engine::make<PopWinLayer>(game::PopWinParams{.type = PopWinDomain_type::PopWinType_noticeDialog,
                                                          .tag = "helpInfo",
                                                          .bgFile = "images/commonRes/panel.png",
                                                          .title = "Help",
                                                          .isClose = true});
    engine::Size panel = p->popwinBg->getContentSize();
    ASSERT_GT(panel.width, 0);
    EXPECT_EQ(p->popwinBg->getParent(), p->getMid());
    EXPECT_EQ(p->popwinBg->getPosition(), engine::Vec2(512, 384));
    // The title has to be the panel's first child; with anything else in front the cast gives
    // null.
    auto* title = dynamic_cast<engine::Label*>(p->popwinBg->getChildren().front().get());
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getString(), "Help");
    EXPECT_EQ(title->getSystemFontSize(), 42);
    EXPECT_EQ(title->getPosition(), engine::Vec2(panel.width / 2, panel.height - 6));
    ASSERT_TRUE(p->closeItem);
    EXPECT_EQ(p->closeItem->getAnchorPoint(), engine::Vec2(1, 1));
    // The button is anchored at its own top right corner, so 45 and 70 are the gaps from that
    // corner to the panel's right and top edges.
    EXPECT_EQ(p->closeItem->getPosition(), engine::Vec2(panel.width - 45, panel.height - 70));

    PopWinUiManager::getInstance().popWin(p);
    h.advance(0.6f);
    engine::Size button = p->closeItem->getContentSize();
    // Taken only after the growth, because the panel's scale moves the button's place in the
    // world.
    engine::Vec2 centre = p->closeItem->convertToWorldSpace({button.width / 2, button.height / 2});
    h.tap(centre.x, centre.y);
    h.advance(0.6f);
    EXPECT_EQ(p->getParent(), nullptr);
}

TEST(PopWinUiManager, AQueuedServerPopupWaitsForTheLowListToEmpty) {
    test::GameHarness h;
    auto& presenter = PopWinUiManager::getInstance();
    auto gate = notice();
    presenter.popWin(gate);
    // A plain pointer on purpose: the queue, and later the scene, must be what keeps the popup
    // alive once the inner block ends.
    engine::Node* server = nullptr;
    {
        auto p = popup(PopWinDomain_type::PopWinType_serverDialog, "helpInfo");
        server = p;
    }  // the queue keeps it alive
    h.advance(0.6f);
    EXPECT_EQ(server->getParent(), nullptr);
    gate->PopBack(true);
    // One frame after the low list empties is enough for the waiting popup to be shown.
    h.frame();
    EXPECT_EQ(server->getParent(), h.scene());
    EXPECT_EQ(server->getLocalZOrder(), 9998);
    EXPECT_TRUE(PopWinUiManager::Dialog_Cached.empty());
}

TEST(PopWinLayer, AnAutoClosingPopupHeldByNothingElseGoesCleanly) {
    test::GameHarness h;
    auto& stack = UILayerManager::instance();
    auto room = engine::make<game::BaseScreenLayer>();
    stack.pushLayer(room);
    // The last reference is held by the scene in the first round and by the screen stack in the
    // second.
    for (bool stacked : {false, true}) {
        {
            // Untagged: closed at once, from inside its own tick.
            auto p = engine::make<PopWinLayer>(
                game::PopWinParams{.type = PopWinDomain_type::PopWinType_noticeDialog, .closeTime = 0.6f});
            if (stacked)
                stack.pushLayer(p);
            else
                PopWinUiManager::getInstance().popWin(p);
        }
        // Closing at 0.6 s falls after the 0.5 s growth, so the first try succeeds. The room must
        // be on top in both rounds: untouched in the first, uncovered in the second.
        h.advance(0.7f);
        EXPECT_EQ(stack.getRecentLayer(), room.get()) << stacked;
        EXPECT_TRUE(PopWinUiManager::Dialog_PermissionLow.empty());
    }
}

TEST(PopWinUiManager, AfterStartUpThePresenterStandsInTheGamesSceneAndDrainsTheQueue) {
    test::GameHarness h;
    ASSERT_TRUE(h.boot());
    auto& presenter = PopWinUiManager::getInstance();
    EXPECT_EQ(presenter.getParent(), h.scene());
    // The temporary pointer dies with this statement, and from then on the queue alone owns the
    // popup until the next frame shows it.
    engine::Node* server = popup(PopWinDomain_type::PopWinType_serverDialog, "helpInfo");
    h.frame();
    EXPECT_EQ(server->getParent(), h.scene());
}
