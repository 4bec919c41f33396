/*
 * Sends made-up touches through the harness and compares what the listeners heard, in order, with
 * an expected journal. listening() builds a node whose listener writes each event down; a test
 * places such nodes in the scene, then taps or sends down, move and up itself. Listeners hold the
 * journal by reference, so no touch may be sent once it is gone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/EventListener.h"
#include "engine/nodes/Node.h"
#include "support/EngineHarness.h"

using namespace engine;

namespace {
// A node with a listener that writes what it hears into a shared journal as "name:event".
struct Listening {
    Ptr<Node> node = Node::create();
    // Does not own the listener, so it must not be used after the node has let go of it.
    EventListenerTouchOneByOne* listener = nullptr;
};

// "claims" is the answer to a touch's beginning, which decides whether the listener hears the
// rest; "swallows" keeps a claimed touch from listeners further down.
Listening listening(const std::string& name, std::vector<std::string>& journal, bool claims, bool swallows) {
    Listening l;
    auto listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(swallows);
    // Name and answer are copied because the callback outlives this call; the journal is shared by
    // reference.
    listener->onTouchBegan = [&journal, name, claims](const Touch&) {
        journal.push_back(name + ":began");
        return claims;
    };
    listener->onTouchMoved = [&journal, name](const Touch&) { journal.push_back(name + ":moved"); };
    listener->onTouchEnded = [&journal, name](const Touch& t) {
        // Only the end records a place, the x cut to a whole number, so a release at (30, 10)
        // reads "ended@30".
        journal.push_back(name + ":ended@" + std::to_string(int(t.getLocation().x)));
    };
    listener->onTouchCancelled = [&journal, name](const Touch&) { journal.push_back(name + ":cancelled"); };
    l.listener = static_cast<EventListenerTouchOneByOne*>(l.node->addEventListener(listener));
    return l;
}

using Journal = std::vector<std::string>;
}  // namespace

TEST(Touch, OfferedTopmostFirstInDrawingOrder) {
    test::EngineHarness h;
    Journal journal;
    // Drawn: back (z -1), parent, child of parent (z 0), front (z 5); a negative-z child draws below
    // its parent.
    auto parent = listening("parent", journal, false, false);
    auto below = listening("belowParent", journal, false, false);
    auto child = listening("child", journal, false, false);
    auto back = listening("back", journal, false, false);
    auto front = listening("front", journal, false, false);
    parent.node->addChild(below.node, -1);
    parent.node->addChild(child.node);
    h.scene()->addChild(front.node, 5);
    h.scene()->addChild(parent.node);
    h.scene()->addChild(back.node, -1);
    // Nobody claims, so every listener is asked and none hears the end of the tap.
    h.tap(10, 10);
    // The drawing order backwards: back, belowParent, parent, child, front.
    EXPECT_EQ(journal,
              (Journal{"front:began", "child:began", "parent:began", "belowParent:began", "back:began"}));
}

TEST(Touch, ClaimAndSwallowDecideWhoHearsTheRest) {
    struct Case {
        const char* name;
        bool topClaims, topSwallows;
        Journal expected;
    };
    const Case cases[] = {
        {"claim without swallowing: both claimers hear the rest",
         true,
         false,
         {"top:began", "bottom:began", "top:moved", "bottom:moved", "top:ended@30", "bottom:ended@30"}},
        {"claim and swallow: the touch stops at the top",
         true,
         true,
         {"top:began", "top:moved", "top:ended@30"}},
        {"no claim: swallowing has no effect",
         false,
         true,
         {"top:began", "bottom:began", "bottom:moved", "bottom:ended@30"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::EngineHarness h;
        Journal journal;
        // Claims in every case, so its silence in the second one can only come from the top
        // listener swallowing the touch.
        auto bottom = listening("bottom", journal, true, false);
        auto top = listening("top", journal, c.topClaims, c.topSwallows);
        h.scene()->addChild(bottom.node);
        // Added last at the same z, so it is drawn over the bottom node and asked first.
        h.scene()->addChild(top.node);
        h.touchDown(10, 10);
        h.touchMove(20, 10);
        h.touchUp(30, 10);
        EXPECT_EQ(journal, c.expected);
    }
}

TEST(Touch, ClaimedTouchEndsAtItsClaimerWhereverItIsReleased) {
    test::EngineHarness h;
    Journal journal;
    auto l = listening("a", journal, true, true);
    // The release at (900, 700) is far outside this size, but a claimed touch is not checked
    // against the node's box.
    l.node->setContentSize({50, 50});
    h.scene()->addChild(l.node);
    h.touchDown(10, 10);
    h.touchMove(900, 700);
    h.touchUp(900, 700);
    EXPECT_EQ(journal, (Journal{"a:began", "a:moved", "a:ended@900"}));
}

TEST(Touch, SecondFingerIsIgnoredWhileOneIsDown) {
    test::EngineHarness h;
    Journal journal;
    auto l = listening("a", journal, true, true);
    h.scene()->addChild(l.node);
    h.touchDown(10, 10);
    // Leaves no entry: the second finger is not offered to anyone while the first is down.
    h.touchDown(20, 20);
    h.touchCancel();
    // The cancel has already ended the touch, so this release finds nobody to tell.
    h.touchUp(30, 30);
    EXPECT_EQ(journal, (Journal{"a:began", "a:cancelled"}));
}

TEST(Touch, NodesOutOfTheSceneHearNothing) {
    test::EngineHarness h;
    Journal journal;
    auto detached = listening("detached", journal, true, false);  // never added
    auto kept = listening("kept", journal, true, false);
    auto removed = listening("removed", journal, true, false);
    h.scene()->addChild(kept.node);
    h.scene()->addChild(removed.node);
    // Without clean-up the listener stays on the node, silent until the node is back in the scene.
    removed.node->removeFromParentAndCleanup(false);
    h.tap(10, 10);
    EXPECT_EQ(journal, (Journal{"kept:began", "kept:ended@10"}));

    // Back in the scene without clean-up, the listener hears again.
    journal.clear();
    h.scene()->addChild(removed.node);
    h.tap(10, 10);
    // Added again, the node is now the last child and so on top, which is why it comes before
    // "kept".
    EXPECT_EQ(journal, (Journal{"removed:began", "kept:began", "removed:ended@10", "kept:ended@10"}));
}

TEST(Touch, ClaimerRemovedDuringTheTouchHearsNoMore) {
    test::EngineHarness h;
    Journal journal;
    auto a = listening("a", journal, true, false);
    auto b = listening("b", journal, true, false);
    h.scene()->addChild(a.node);
    h.scene()->addChild(b.node);
    h.touchDown(10, 10);
    b.node->removeFromParent();
    b.node = nullptr;  // destroyed while the dispatcher still counts it a claimer
    h.touchMove(20, 10);
    h.touchUp(30, 10);
    // After its removal "b" hears nothing, not even a cancel, while "a" gets the rest of the touch
    // as usual.
    EXPECT_EQ(journal, (Journal{"b:began", "a:began", "a:moved", "a:ended@30"}));
}

TEST(Touch, HandlerThatRemovesTheNodeBelowKeepsItFromHearing) {
    test::EngineHarness h;
    Journal journal;
    auto below = listening("below", journal, true, false);
    auto top = listening("top", journal, false, false);
    // Replaces the callback from listening(). It removes the lower node while the same touch is
    // still being offered, so the dispatcher has to look again before each call instead of
    // trusting a list made at the start.
    top.listener->onTouchBegan = [&](const Touch&) {
        journal.push_back("top:began");
        below.node->removeFromParent();
        // The touch is not claimed, so it is the removal that silences the lower node, not
        // swallowing.
        return false;
    };
    h.scene()->addChild(below.node);
    h.scene()->addChild(top.node);
    h.tap(10, 10);
    EXPECT_EQ(journal, (Journal{"top:began"}));
}

TEST(Touch, DisabledListenerIsPassedOver) {
    test::EngineHarness h;
    Journal journal;
    auto a = listening("a", journal, true, true);
    h.scene()->addChild(a.node);
    // The listener stays attached and would claim and swallow the touch, but must not even be
    // asked.
    a.listener->setEnabled(false);
    h.tap(10, 10);
    EXPECT_TRUE(journal.empty());
}
