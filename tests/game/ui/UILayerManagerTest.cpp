/*
 * Checks the stack of screens and dialogs. Layers are kept in the order they were pushed, and
 * after each change only the topmost screen and the topmost dialog are visible. A dialog belongs
 * to the nearest screen beneath it and leaves together with that screen. Popping also detaches a
 * layer and drops its timers and event bindings, while a layer that is merely hidden keeps them.
 * The shared helpers supply layers that count their refreshes.
 */
#include "game/ui/UILayerManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/nodes/Layer.h"
#include "game/CountingLayer.h"
#include "game/ui/BaseScreenLayer.h"
#include "game/ui/GBEventManager.h"
#include "game/ui/SchedulerManager.h"
#include "support/GameHarness.h"

using game::LAYER_ACTION_TYPE;
using game::UILayerManager;

namespace {

using test::dialog;
using test::screen;

// Keeps the order of the list, so comparisons also check the stacking, lowest layer first.
std::vector<std::string> names(const std::vector<engine::Node*>& layers) {
    std::vector<std::string> out;
    for (auto* l : layers) out.push_back(l->getName());
    return out;
}

// Reads each layer's own flag in push order; what covers it on the screen plays no part.
std::vector<std::string> visibleNames() {
    std::vector<std::string> out;
    for (auto& l : UILayerManager::instance().getLayerList())
        if (l->isVisible()) out.push_back(l->getName());
    return out;
}

}  // namespace

TEST(UILayerManager, OnlyTheTopmostScreenAndTheTopmostDialogShowWhateverTheirOrder) {
    test::GameHarness h;
    auto& stack = UILayerManager::instance();
    auto a = screen("A"), d = dialog("D"), b = screen("B");
    stack.pushLayer(a);
    stack.pushLayer(d);
    stack.pushLayer(b);
    // A is hidden by the screen B, but D stays visible although B was pushed after it: screens and
    // dialogs are judged separately.
    EXPECT_EQ(visibleNames(), (std::vector<std::string>{"D", "B"}));
    EXPECT_EQ(stack.getRecentLayer(), b.get());
    EXPECT_EQ(names(stack.getBaseLayerVec()), (std::vector<std::string>{"A", "B"}));
    // Layers draw in the order they were attached: D beneath B.
    auto& children = h.scene()->getChildren();
    EXPECT_LT(std::find(children.begin(), children.end(), d), std::find(children.begin(), children.end(), b));

    // A layer without the dialog flag counts as a screen but is no base screen.
    auto launch = engine::Layer::create();
    launch->setName("LaunchLayer");
    stack.pushLayer(launch);
    EXPECT_EQ(visibleNames(), (std::vector<std::string>{"D", "LaunchLayer"}));
    EXPECT_EQ(stack.getBaseLayerVec().size(), 2u);
    EXPECT_TRUE(stack.isHaveTargetLayerName("LaunchLayer"));
    EXPECT_TRUE(stack.isHaveTargetLayer(d));
}

// A refresh tells a layer that it is showing again after a pop, so pushing must leave the counters
// at 0.
TEST(UILayerManager, PushNeverRefreshesAndPopRefreshesWhatItUncoversOnce) {
    test::GameHarness h;
    auto& stack = UILayerManager::instance();
    auto a = screen("A"), d1 = dialog("D1"), b = screen("B"), d2 = dialog("D2");
    for (auto& l : {a, d1, b, d2}) stack.pushLayer(l);
    for (auto& l : {a, d1, b, d2}) EXPECT_EQ(l->refreshes, 0) << l->getName();

    stack.popLayer();  // D2 goes: D1 is uncovered, B stays on top and is refreshed too
    EXPECT_EQ(visibleNames(), (std::vector<std::string>{"D1", "B"}));
    EXPECT_EQ(d1->refreshes, 1);
    EXPECT_EQ(b->refreshes, 1);
    EXPECT_EQ(a->refreshes, 0);
    EXPECT_FALSE(d2->getParent());

    // False keeps the pop from refreshing: B goes and A is uncovered, yet both counters stand
    // still.
    stack.popLayer(LAYER_ACTION_TYPE::ACTION_NONE, false);
    EXPECT_EQ(visibleNames(), (std::vector<std::string>{"A", "D1"}));
    EXPECT_EQ(a->refreshes, 0);
    EXPECT_EQ(d1->refreshes, 1);

    // This pop removes D1 and gives A its single refresh. The next removes A itself.
    stack.popLayer();
    stack.popLayer();
    stack.popLayer();  // empty: nothing happens
    EXPECT_EQ(stack.getRecentLayer(), nullptr);
    EXPECT_EQ(a->refreshes, 1);
    EXPECT_TRUE(h.logged("UILayerManager:popLayer layerNode D2"));
}

TEST(UILayerManager, PushLogsTheListThenTheNewLayer) {
    test::GameHarness h;
    auto& stack = UILayerManager::instance();
    stack.pushLayer(screen("A"));
    stack.pushLayer(dialog("D"));
    const auto& lines = h.logLines();
    std::vector<std::string> stackLines(lines.end() - 3, lines.end());
    // The list is written before the new layer joins it, so D has no layerName line of its own.
    EXPECT_EQ(stackLines, (std::vector<std::string>{"UILayerManager:pushLayer layerNode A", "layerName A",
                                                    "UILayerManager:pushLayer layerNode D"}));
}

TEST(UILayerManager, PopTargetTakesAScreenWithItsOwnDialogsOnly) {
    test::GameHarness h;
    auto& stack = UILayerManager::instance();
    auto a = screen("A"), d1 = dialog("D1"), d2 = dialog("D2"), b = screen("B"), d3 = dialog("D3");
    for (auto& l : {a, d1, d2, b, d3}) stack.pushLayer(l);
    // A screen's group runs up to the next screen, which gives A, D1 and D2 here. A dialog forms a
    // group of one, and an unlisted layer has none.
    EXPECT_EQ(names(stack.getTargetLayerInfoVec(a)), (std::vector<std::string>{"A", "D1", "D2"}));
    EXPECT_EQ(names(stack.getTargetLayerInfoVec(d1)), (std::vector<std::string>{"D1"}));
    EXPECT_EQ(names(stack.getTargetLayerInfoVec(b)), (std::vector<std::string>{"B", "D3"}));
    EXPECT_TRUE(stack.getTargetLayerInfoVec(screen("unlisted")).empty());

    // The group is taken from beneath. B and D3 were visible already and are still refreshed, once
    // each.
    stack.popTargetLayer(a);
    EXPECT_EQ(visibleNames(), (std::vector<std::string>{"B", "D3"}));
    EXPECT_EQ(stack.getLayerList().size(), 2u);
    for (auto& gone : {a, d1, d2}) EXPECT_FALSE(gone->getParent());
    EXPECT_EQ(b->refreshes, 1);
    EXPECT_EQ(d3->refreshes, 1);

    stack.popTargetLayer(screen("unlisted"));  // changes nothing, refreshes nothing
    stack.removeLayerWithLayerNode(b, false);
    EXPECT_EQ(stack.getLayerList().size(), 2u);
    EXPECT_EQ(b->refreshes, 1);
}

TEST(UILayerManager, RemoveAllLayerDetachesOnlyWhenAsked) {
    test::GameHarness h;
    auto& stack = UILayerManager::instance();
    auto a = screen("A"), b = screen("B");
    stack.pushLayer(a);
    stack.removeAllLayer(false);
    EXPECT_TRUE(stack.getLayerList().empty());
    // With false the stack forgets the layer but leaves it in the scene.
    EXPECT_EQ(a->getParent(), h.scene());
    stack.pushLayer(b);
    stack.removeAllLayer(true);
    EXPECT_EQ(b->getParent(), nullptr);
}

TEST(UILayerManager, APoppedScreenLosesItsTimersAndBindingsAtOnceAHiddenOneKeepsThem) {
    test::GameHarness h;
    auto& stack = UILayerManager::instance();
    auto room = screen("AreaLayer"), top = screen("Top");
    int thinks = 0, events = 0;
    game::SchedulerManager::instance().schedule(
        room, "DogThink", [&](float) { ++thinks; }, 1);
    game::GBEventManager::instance().bindGBEvent(room, game::GBEventMsg::GameNodeTouch,
                                                 [&](engine::Node*) { ++events; });
    stack.pushLayer(room);
    stack.pushLayer(top);
    EXPECT_FALSE(room->isVisible());
    h.advance(3.05f);
    // The room was hidden for all three seconds and its timer of 1 s still fired each time.
    EXPECT_EQ(thinks, 3);
    game::GBEventManager::instance().sendGBEvent(game::GBEventMsg::GameNodeTouch);
    EXPECT_EQ(events, 0);  // hidden receivers hear nothing, yet stay bound

    stack.popLayer();
    game::GBEventManager::instance().sendGBEvent(game::GBEventMsg::GameNodeTouch);
    // Uncovering the room is enough for it to hear events again; nothing was bound anew.
    EXPECT_EQ(events, 1);
    stack.popLayer();
    EXPECT_FALSE(game::SchedulerManager::instance().isHaveSchedulerInfo(room, "DogThink"));
    // The pop cleared the room's timer and binding by itself, although the test still holds the
    // room.
    EXPECT_EQ(game::GBEventManager::instance().bindingCount(), 0u);
    h.advance(2);
    EXPECT_EQ(thinks, 3);
    EXPECT_TRUE(h.logged("self.name AreaLayer"));
}

TEST(UILayerManager, AnEventWhoseHandlerPopsItsScreenSkipsTheBindingsRemovedWithIt) {
    test::GameHarness h;
    auto& stack = UILayerManager::instance();
    auto& bus = game::GBEventManager::instance();
    auto game1 = dialog("Game"), next = screen("Next");
    // A plain pointer, so that popping the room inside its own handler drops the last counted
    // reference to it while the event is still being sent.
    engine::Node* room = nullptr;
    {
        auto r = screen("Room");  // the stack holds the only reference
        stack.pushLayer(r);
        room = r;
    }
    stack.pushLayer(game1);
    std::vector<std::string> heard;
    // Bound first and therefore called first; what it does to the stack decides which later
    // bindings are heard.
    bus.bindGBEvent(room, game::GBEventMsg::GameNodeTouch, [&](engine::Node*) {
        heard.push_back("Room");
        stack.popTargetLayer(room);  // the room takes its game along
        stack.pushLayer(next);
    });
    bus.bindGBEvent(game1, game::GBEventMsg::GameNodeTouch, [&](engine::Node*) { heard.push_back("Game"); });
    // Bound before the layer is on the stack. The room's handler pushes it during the event, so it
    // is showing by its turn and hears that same event.
    bus.bindGBEvent(next, game::GBEventMsg::GameNodeTouch, [&](engine::Node*) { heard.push_back("Next"); });
    bus.sendGBEvent(game::GBEventMsg::GameNodeTouch);
    EXPECT_EQ(heard, (std::vector<std::string>{"Room", "Next"}));  // the game went before its turn
    // The bindings of the room and its game went with them, and the one left belongs to Next.
    EXPECT_EQ(bus.bindingCount(), 1u);
    EXPECT_EQ(stack.getRecentLayer(), next.get());
}
