/*
 * Checks the two event buses side by side. GBEventManager broadcasts a message to its bound
 * receivers, skipping hidden ones, while UIEventManager passes an event to a single binding,
 * picked by sender and number. Handlers append to a list, so one comparison covers who heard, in
 * which order and, for the broadcast, whether data came along.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/nodes/Node.h"
#include "game/ui/GBEventManager.h"
#include "game/ui/UIEventManager.h"
#include "support/GameHarness.h"

using game::GBEventManager;
using game::GBEventMsg;
using game::UIEventManager;

TEST(GBEventManager, DeliversToVisibleReceiversInBindingOrderWithTheData) {
    test::GameHarness h;
    auto& bus = GBEventManager::instance();
    auto roomA = engine::Node::create(), roomB = engine::Node::create(), button = engine::Node::create();
    std::vector<std::string> heard;
    bus.bindGBEvent(roomA, GBEventMsg::GameNodeTouch,
                    [&](engine::Node* d) { heard.push_back(d ? "A+" : "A"); });
    bus.bindGBEvent(roomB, GBEventMsg::GameNodeTouch,
                    [&](engine::Node* d) { heard.push_back(d ? "B+" : "B"); });
    bus.bindGBEvent(roomB, GBEventMsg::GameNodeTouch, [&](engine::Node*) { heard.push_back("B again"); });
    // Bound to another message, so the sends below must not reach it; it is also the binding left
    // over after the removal by message.
    bus.bindGBEvent(roomB, GBEventMsg::AdmobActivityClosed, [&](engine::Node*) { heard.push_back("ad"); });

    // Visibility counts at the time of the send: hiding roomA silences its binding without
    // removing it, and showing it later brings it back.
    roomA->setVisible(false);
    bus.sendGBEvent(GBEventMsg::GameNodeTouch, button);
    EXPECT_EQ(heard, (std::vector<std::string>{"B+", "B again"}));

    heard.clear();
    roomB->setVisible(false);
    bus.sendGBEvent(GBEventMsg::GameNodeTouch);
    EXPECT_TRUE(heard.empty());

    roomA->setVisible(true);
    bus.removeGBEvent(roomB, GBEventMsg::GameNodeTouch);  // the first of B's two only
    roomB->setVisible(true);
    bus.sendGBEvent(GBEventMsg::GameNodeTouch);
    EXPECT_EQ(heard, (std::vector<std::string>{"A", "B again"}));

    // Of the four bindings, one of roomB's is already gone. This takes "A" and "B again", leaving
    // the one for the other message.
    bus.removeGBEventWithMsg(GBEventMsg::GameNodeTouch);
    EXPECT_EQ(bus.bindingCount(), 1u);
    bus.removeGBEventWithLayer(roomB);
    EXPECT_EQ(bus.bindingCount(), 0u);
}

TEST(GBEventManager, AHandlerMayRemoveBindingsDuringASend) {
    test::GameHarness h;
    auto& bus = GBEventManager::instance();
    auto parents = engine::Node::create(), other = engine::Node::create();
    std::vector<std::string> heard;
    // The parents' area clears the stack from its handler, which unbinds it and the screen after it.
    bus.bindGBEvent(parents, GBEventMsg::AdmobActivityClosed, [&](engine::Node*) {
        heard.push_back("parents");
        // Removes the binding whose handler is running, along with "second". The handler goes on
        // to use its captures, so the bus must keep it alive until it returns.
        bus.removeGBEventWithLayer(parents);
        bus.removeGBEventWithLayer(other);
        // A binding made during a send waits for the next one: the first send hears only
        // "parents", the second only "new".
        bus.bindGBEvent(parents, GBEventMsg::AdmobActivityClosed,
                        [&](engine::Node*) { heard.push_back("new"); });
    });
    bus.bindGBEvent(parents, GBEventMsg::AdmobActivityClosed,
                    [&](engine::Node*) { heard.push_back("second"); });
    bus.bindGBEvent(other, GBEventMsg::AdmobActivityClosed, [&](engine::Node*) { heard.push_back("other"); });
    bus.sendGBEvent(GBEventMsg::AdmobActivityClosed);
    EXPECT_EQ(heard, (std::vector<std::string>{"parents"}));
    bus.sendGBEvent(GBEventMsg::AdmobActivityClosed);
    EXPECT_EQ(heard, (std::vector<std::string>{"parents", "new"}));
}

TEST(UIEventManager, OnlyTheFirstBindingOfTheSenderHearsWhateverItsVisibility) {
    test::GameHarness h;
    auto& bus = UIEventManager::instance();
    auto sender = engine::Node::create(), r1 = engine::Node::create(), r2 = engine::Node::create();
    std::vector<std::string> heard;
    r1->setVisible(false);
    // Same number and bound first, but for another sender, so it must not be the one chosen.
    bus.bindUIEvent(r2, r1, 7, [&](engine::Node*) { heard.push_back("other sender"); });
    bus.bindUIEvent(sender, r1, 7, [&](engine::Node*) { heard.push_back("r1"); });
    bus.bindUIEvent(sender, r2, 7, [&](engine::Node*) { heard.push_back("r2"); });
    bus.sendUIEvent(sender, 7);
    EXPECT_EQ(heard, (std::vector<std::string>{"r1"}));

    // Takes away just the first match, r1's binding, so the next send falls to r2.
    bus.removeUIEvent(sender, 7);
    bus.sendUIEvent(sender, 7);
    EXPECT_EQ(heard, (std::vector<std::string>{"r1", "r2"}));

    bus.removeUIEventWithLayer(r2);  // as the sender of one binding and the receiver of the other
    EXPECT_EQ(bus.bindingCount(), 0u);
}
