/*
 * Runs actions on nodes in a test engine and checks where they end, when their callbacks fire and
 * what is left running. A test builds a harness, hangs nodes in its scene, starts actions and then
 * moves the clock by frames or by one large tick; nothing happens to an action until the clock
 * moves. Table tests make a new harness for each case, so time and running actions do not leak
 * from one case to the next. The easing curves are also called directly as plain functions, and
 * the sprite tests translate the frame on show into an index through a shared fixture.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/actions/ActionEase.h"
#include "engine/actions/Animate.h"
#include "engine/actions/BezierBy.h"
#include "engine/actions/BezierTo.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/RotateTo.h"
#include "engine/actions/ScaleBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/nodes/Sprite.h"
#include "support/EngineHarness.h"

using namespace engine;

namespace {

// Time runs either in frames of 1/60 s or in one big tick: actions must end the same way.
enum class Clock { Frames, OneTick };

// The single tick hands over the whole time at once, often far more than the action lasts, so
// leftover time has to be carried from step to step or dropped at the end.
void run(test::EngineHarness& h, Clock clock, float seconds) {
    if (clock == Clock::Frames)
        h.advance(seconds);
    else
        h.director().tick(seconds);
}

// The scene holds a reference besides the returned one, so a caller that drops the result leaves
// the scene as the owner.
Ptr<Node> addNode(test::EngineHarness& h) {
    auto node = Node::create();
    h.scene()->addChild(node);
    return node;
}

// For positions built up from many small float steps; targets that an action must hit exactly are
// compared with EXPECT_EQ instead.
void expectAt(const Node& node, float x, float y, float tolerance = 1e-3f) {
    EXPECT_NEAR(node.getPositionX(), x, tolerance);
    EXPECT_NEAR(node.getPositionY(), y, tolerance);
}

}  // namespace

// The "To" kinds must land exactly on their target, while the "By" kinds add to the start values
// and may be off by float rounding.
TEST(Actions, EachKindEndsWhereItShouldWhateverTheFrameTimes) {
    struct Case {
        // Shown in the failure trace together with the clock in use.
        const char* name;
        // A factory rather than a ready action, because each case runs twice and needs a fresh
        // action for each node.
        std::function<Ptr<Action>()> make;
        std::function<void(const Node&)> check;
    };
    // Every node starts at (10, 20), rotation 30, scale (2, 1), opacity 200, visible.
    const Case cases[] = {
        {"MoveTo",
         [] {
             return MoveTo::create(0.5f, {100, -40});
         },
         [](const Node& n) { EXPECT_EQ(n.getPosition(), Vec2(100, -40)); }},
        {"MoveBy",
         [] {
             // (10 + 5, 20 - 5) = (15, 15).
             return MoveBy::create(0.5f, {5, -5});
         },
         [](const Node& n) { expectAt(n, 15, 15); }},
        {"BezierTo",
         [] {
             // The third point is the end of the curve; the first two only bend the way there.
             return BezierTo::create(0.5f, {{0, 100}, {100, 100}, {70, 0}});
         },
         [](const Node& n) { EXPECT_EQ(n.getPosition(), Vec2(70, 0)); }},
        {"BezierBy",
         [] {
             // The same points now count from the start: (10 + 70, 20 + 0) = (80, 20).
             return BezierBy::create(0.5f, {{0, 100}, {100, 100}, {70, 0}});
         },
         [](const Node& n) { expectAt(n, 80, 20); }},
        {"ScaleTo uniform", [] { return ScaleTo::create(0.5f, 0.5f); },
         [](const Node& n) {
             // The single factor must set both axes, although they start out different at 2 and 1.
             EXPECT_EQ(n.getScaleX(), 0.5f);
             EXPECT_EQ(n.getScaleY(), 0.5f);
         }},
        {"ScaleTo per axis", [] { return ScaleTo::create(0.5f, 3, 4); },
         [](const Node& n) {
             EXPECT_EQ(n.getScaleX(), 3);
             EXPECT_EQ(n.getScaleY(), 4);
         }},
        {"ScaleBy uniform", [] { return ScaleBy::create(0.5f, 1.5f); },
         [](const Node& n) {
             // The start scale is multiplied, not replaced: 2 * 1.5 = 3 and 1 * 1.5 = 1.5.
             EXPECT_NEAR(n.getScaleX(), 3, 1e-5);
             EXPECT_NEAR(n.getScaleY(), 1.5, 1e-5);
         }},
        {"ScaleBy per axis", [] { return ScaleBy::create(0.5f, 0.5f, 3); },
         [](const Node& n) {
             // Each axis has its own factor: 2 * 0.5 = 1 and 1 * 3 = 3.
             EXPECT_NEAR(n.getScaleX(), 1, 1e-5);
             EXPECT_NEAR(n.getScaleY(), 3, 1e-5);
         }},
        {"RotateTo", [] { return RotateTo::create(0.5f, -45); },
         [](const Node& n) { EXPECT_EQ(n.getRotation(), -45); }},
        {"RotateBy", [] { return RotateBy::create(0.5f, 400); },
         [](const Node& n) { EXPECT_NEAR(n.getRotation(), 430, 1e-3); }},
        {"FadeTo", [] { return FadeTo::create(0.5f, 0); },
         [](const Node& n) { EXPECT_EQ(n.getOpacity(), 0); }},
        {"Hide", [] { return Hide::create(); }, [](const Node& n) { EXPECT_FALSE(n.isVisible()); }},
        {"Hide then Show",
         [] {
             // Two instant steps have to run in list order; the other way round the node would end
             // up hidden.
             return Sequence::create({Hide::create(), Show::create()});
         },
         [](const Node& n) { EXPECT_TRUE(n.isVisible()); }},
        {"Place",
         [] {
             return Place::create({-3, 4});
         },
         [](const Node& n) { EXPECT_EQ(n.getPosition(), Vec2(-3, 4)); }},
        {"DelayTime", [] { return DelayTime::create(0.5f); },
         [](const Node& n) { EXPECT_EQ(n.getPosition(), Vec2(10, 20)); }},
        {"EaseBackIn",
         [] {
             // This curve leaves the range 0 to 1 on its way, yet its end must still be the exact
             // target.
             return EaseBackIn::create(MoveTo::create(0.5f, {100, 0}));
         },
         [](const Node& n) { EXPECT_EQ(n.getPosition(), Vec2(100, 0)); }},
        {"EaseBackOut", [] { return EaseBackOut::create(ScaleTo::create(0.5f, 1)); },
         [](const Node& n) { EXPECT_EQ(n.getScaleX(), 1); }},
        {"EaseExponentialInOut",
         [] {
             return EaseExponentialInOut::create(MoveTo::create(0.5f, {100, 0}));
         },
         [](const Node& n) { EXPECT_EQ(n.getPosition(), Vec2(100, 0)); }},
        {"EaseInOut",
         [] {
             return EaseInOut::create(MoveTo::create(0.5f, {100, 0}), 0.8f);
         },
         [](const Node& n) { EXPECT_EQ(n.getPosition(), Vec2(100, 0)); }},
        {"EaseSineIn", [] { return EaseSineIn::create(RotateTo::create(0.5f, 90)); },
         [](const Node& n) { EXPECT_EQ(n.getRotation(), 90); }},
        {"EaseSineOut", [] { return EaseSineOut::create(FadeTo::create(0.5f, 10)); },
         [](const Node& n) { EXPECT_EQ(n.getOpacity(), 10); }},
    };
    for (Clock clock : {Clock::Frames, Clock::OneTick}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (clock == Clock::Frames ? " in frames" : " in one tick"));
            test::EngineHarness h;
            auto node = addNode(h);
            node->setPosition(10, 20);
            // The starting angle shows that turning by 400 gives 430: the rotation is not wrapped
            // at 360.
            node->setRotation(30);
            node->setScale(2, 1);
            node->setOpacity(200);
            node->runAction(c.make());
            // Exactly the length of the timed actions, with no spare frame: the thirtieth frame
            // has to finish them despite rounding in the summed time.
            run(h, clock, 0.5f);
            c.check(*node);
            // A finished action must also leave its node, and that goes for instant ones such as
            // Hide as well.
            EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
        }
    }
}

// A clone taken from a half-played sequence starts again from the first step and reads the start
// values of its own node.
TEST(Actions, ClonesRunOnTheirOwn) {
    test::EngineHarness h;
    auto a = addNode(h), b = addNode(h);
    b->setPosition(100, 0);
    Ptr<Action> original = Sequence::create({MoveBy::create(0.2f, {10, 0}), MoveTo::create(0.2f, {0, 50})});
    a->runAction(original);
    h.advance(0.2f);
    // The original has just finished its first move here. A clone that copied its progress would
    // skip that move and never bring b to 110.
    b->runAction(original->clone());
    h.advance(0.2f);
    expectAt(*a, 0, 50);
    // The clone's first step moves b from 100 by 10, while the original is already at its end.
    expectAt(*b, 110, 0);
    h.advance(0.2f);
    expectAt(*b, 0, 50);
}

// Checks the path itself and not just the end, which a straight line would reach as well.
TEST(Actions, BezierPassesThroughTheCurveMidpoint) {
    test::EngineHarness h;
    auto absolute = addNode(h), relative = addNode(h);
    // BezierBy adds this start to the curve, so its midpoint is (50, 75) + (10, 10) = (60, 85).
    relative->setPosition(10, 10);
    const BezierConfig curve{{0, 100}, {100, 100}, {100, 0}};
    absolute->runAction(BezierTo::create(1, curve));
    relative->runAction(BezierBy::create(1, curve));
    h.advance(0.5f);
    // (0,0)/8 + 3(0,100)/8 + 3(100,100)/8 + (100,0)/8
    expectAt(*absolute, 50, 75);
    expectAt(*relative, 60, 85);
}

// The order of the callbacks and the position each one sees must not depend on how time is cut up.
TEST(Actions, SequenceFinishesEachStepInOrderWhenOneTickCrossesSeveral) {
    for (Clock clock : {Clock::Frames, Clock::OneTick}) {
        SCOPED_TRACE(clock == Clock::Frames ? "in frames" : "in one tick");
        test::EngineHarness h;
        auto node = addNode(h);
        std::vector<std::string> events;
        // Records the position at the moment of the call. The cast cuts off the fraction, so a
        // move that stopped at 9.99 would read as 9 and fail.
        auto note = [&](const char* what) {
            return CallFunc::create([&events, &node, what] {
                events.push_back(std::string(what) + "@" + std::to_string(int(node->getPositionX())));
            });
        };
        node->runAction(Sequence::create({
            MoveBy::create(0.2f, {10, 0}),
            note("a"),
            DelayTime::create(0.1f),
            note("b"),
            MoveTo::create(0.2f, {100, 0}),  // starts from where the move before it ended
            note("c"),
            note("d"),
            EaseBackIn::create(MoveBy::create(0.2f, {-50, 0})),
            note("e"),
        }));
        // The steps last 0.2 + 0.1 + 0.2 + 0.2 = 0.7 s, so the single tick of 10 s crosses all
        // nine of them.
        run(h, clock, 10);
        // The relative moves build on what came before: 0 + 10 = 10, then the absolute 100, then
        // 100 - 50 = 50.
        EXPECT_EQ(events, (std::vector<std::string>{"a@10", "b@10", "c@100", "d@100", "e@50"}));
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    }
}

TEST(Actions, CallbackBetweenTwoStepsFiresAtTheBoundary) {
    test::EngineHarness h;
    auto node = addNode(h);
    // A negative time stands for "not fired", which no engine time can be mistaken for.
    double firedAt = -1;
    node->runAction(Sequence::create({DelayTime::create(0.5f),
                                      CallFunc::create([&] { firedAt = h.director().getTotalTime(); }),
                                      DelayTime::create(0.5f)}));
    // Stops right at the boundary: a callback that waited for the second delay to begin in a later
    // frame would not have fired yet.
    h.advance(0.5f);
    EXPECT_NEAR(firedAt, 0.5, 1e-4);
}

// The step after a spawn must wait for the one-second turn, not for the move that is over after
// half of that.
TEST(Actions, SpawnLastsAsLongAsItsLongestAction) {
    test::EngineHarness h;
    auto node = addNode(h);
    double doneAt = -1;
    int instant = 0;
    node->runAction(Sequence::create({
        Spawn::create(
            {MoveBy::create(0.5f, {50, 0}), RotateBy::create(1, 90), CallFunc::create([&] { ++instant; })}),
        CallFunc::create([&] { doneAt = h.director().getTotalTime(); }),
    }));
    h.advance(0.5f);
    EXPECT_NEAR(node->getPositionX(), 50, 1e-3);
    // One frame turns the node by 1.5 degrees, so this tolerance forgives rounding but not a frame
    // too many or too few.
    EXPECT_NEAR(node->getRotation(), 45, 0.5);
    // Half-way the shorter move is finished, but the spawn is not, so the callback behind it must
    // not have run.
    EXPECT_EQ(doneAt, -1);
    h.advance(0.5f);
    // The finished move must hold still during the second half.
    EXPECT_NEAR(node->getPositionX(), 50, 1e-3);
    EXPECT_NEAR(node->getRotation(), 90, 1e-3);
    EXPECT_NEAR(doneAt, 1, 1e-4);
    // The instant member runs once, although the spawn around it is ticked for sixty frames.
    EXPECT_EQ(instant, 1);
}

TEST(Actions, RepeatRunsExactlyNTimes) {
    for (Clock clock : {Clock::Frames, Clock::OneTick}) {
        SCOPED_TRACE(clock == Clock::Frames ? "in frames" : "in one tick");
        test::EngineHarness h;
        auto node = addNode(h);
        int ticks = 0, instants = 0;
        // Five rounds of 0.1 s, each adding 1 to x, end at 5. In one tick the leftover of each
        // round has to feed the next.
        node->runAction(Repeat::create(
            Sequence::create({MoveBy::create(0.1f, {1, 0}), CallFunc::create([&] { ++ticks; })}), 5));
        // Rounds without any duration must be counted too, instead of being repeated without end.
        node->runAction(Repeat::create(CallFunc::create([&] { ++instants; }), 3));
        // A count of zero has to finish without running the inner action even once.
        node->runAction(Repeat::create(CallFunc::create([&] { ADD_FAILURE() << "ran zero times"; }), 0));
        // Far longer than the 0.5 s needed, so a sixth round would have ample time to show up in
        // the counts.
        run(h, clock, 100);
        EXPECT_EQ(ticks, 5);
        EXPECT_EQ(instants, 3);
        EXPECT_NEAR(node->getPositionX(), 5, 1e-4);
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    }
}

// The easing passes progress above 1 into the sequence, which must hand it on to its last step
// rather than cap it at the end.
TEST(Actions, EasingAroundASequenceOvershootsItsLastStep) {
    test::EngineHarness h;
    auto node = addNode(h);
    node->setScale(0);
    node->runAction(EaseBackOut::create(Sequence::create({DelayTime::create(0), ScaleTo::create(0.5f, 1)})));
    float largest = 0;
    // Thirty frames are the whole 0.5 s. The peak is recorded after each frame because the final
    // scale alone would not reveal the overshoot.
    for (int i = 0; i < 30; ++i) {
        h.frame();
        largest = std::max(largest, node->getScale());
    }
    EXPECT_GT(largest, 1.05f);
    // After the overshoot the scale must settle on exactly 1.
    EXPECT_EQ(node->getScale(), 1);
}

// One endless action has a length and the other has none, and the two treat a long tick
// differently.
TEST(Actions, RepeatForeverKeepsItsRhythmAndStopsByTag) {
    for (Clock clock : {Clock::Frames, Clock::OneTick}) {
        SCOPED_TRACE(clock == Clock::Frames ? "in frames" : "in one tick");
        test::EngineHarness h;
        auto node = addNode(h);
        int beats = 0, everyFrame = 0;
        auto beat = RepeatForever::create(
            Sequence::create({DelayTime::create(0.25f), CallFunc::create([&] { ++beats; })}));
        beat->setTag(7);
        node->runAction(beat);
        // An instant action takes no time from the tick, so it may run just once per tick;
        // repeating it until the time is used up would never end.
        node->runAction(RepeatForever::create(CallFunc::create([&] { ++everyFrame; })));
        run(h, clock, 1);
        // 1 s / 0.25 s = 4, also in one tick, where the time left after each beat goes to the next
        // round.
        EXPECT_EQ(beats, 4);
        EXPECT_EQ(everyFrame, clock == Clock::Frames ? 60 : 1);
        node->stopActionByTag(7);
        EXPECT_EQ(node->getActionByTag(7), nullptr);
        // Stopping by tag takes only the tagged action; the instant one keeps running.
        EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
        // Another second would bring four more beats if the stopped action were still alive.
        h.advance(1);
        EXPECT_EQ(beats, 4);
    }
}

// Relative actions must add only their change since the last tick. One that wrote start plus
// progress would wipe out the other actions and any change made from outside.
TEST(Actions, ByActionsComposeWithEachOtherAndWithDirectChanges) {
    test::EngineHarness h;
    auto node = addNode(h);
    node->runAction(MoveBy::create(1, {100, 0}));
    node->runAction(MoveBy::create(1, {0, 50}));
    // This curve returns to its start, so it lifts the node on the way but adds nothing to the end
    // position.
    node->runAction(BezierBy::create(1, {{0, 30}, {0, 30}, {0, 0}}));
    node->runAction(RotateBy::create(1, 90));
    // 10 degrees per half second, on top of the other turn: 20 degrees by the end.
    node->runAction(RepeatForever::create(RotateBy::create(0.5f, 10)));
    h.advance(0.5f);
    node->setPosition(node->getPosition() + Vec2(1000, 0));  // a finger drags the node meanwhile
    node->setRotation(node->getRotation() + 180);
    h.advance(0.5f);
    // x is 100 from the move plus 1000 from the drag; y is 50 from the second move.
    expectAt(*node, 1100, 50, 0.01f);  // small steps added to 1100 round a little
    EXPECT_NEAR(node->getRotation(), 90 + 20 + 180, 1e-3);
}

// Covers three ways to leave the scene; neither a pending delay nor an endless action may fire
// afterwards.
TEST(Actions, ActionsOfARemovedNodeNeverFireAgain) {
    struct Case {
        const char* name;
        std::function<void(test::EngineHarness&, Ptr<Node>&)> remove;
    };
    const Case cases[] = {
        {"removed with cleanup, then added again",
         [](test::EngineHarness& h, Ptr<Node>& n) {
             n->removeFromParent();
             h.advance(1);
             // Coming back must not revive the actions, since the removal cleaned them up.
             h.scene()->addChild(n);
         }},
        {"removed and dropped",
         [](test::EngineHarness&, Ptr<Node>& n) {
             n->removeFromParent();
             // Drops the test's own reference as well, so the node no longer has an owner here.
             n = nullptr;
         }},
        {"parent removed", [](test::EngineHarness&, Ptr<Node>& n) { n->getParent()->removeFromParent(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::EngineHarness h;
        // The test keeps this reference, so when the parent is removed both nodes live on; the
        // child's actions have to stop because of the removal, not because the node is gone.
        auto parent = addNode(h);
        Ptr<Node> node = Node::create();
        parent->addChild(node);
        int fired = 0;
        node->runAction(Sequence::create({DelayTime::create(0.5f), CallFunc::create([&] { ++fired; })}));
        node->runAction(RepeatForever::create(CallFunc::create([&] { ++fired; })));
        h.frame();
        // The endless action has already fired in the frame before, so the count starts over at
        // the removal.
        fired = 0;
        c.remove(h, node);
        // Well past the 0.5 s delay, so a sequence that survived would have fired.
        h.advance(2);
        EXPECT_EQ(fired, 0);
    }
}

TEST(Actions, ActionsOfANodeOutOfTheSceneWaitForItsReturn) {
    test::EngineHarness h;
    auto node = addNode(h);
    int fired = 0;
    node->runAction(Sequence::create({DelayTime::create(0.5f), CallFunc::create([&] { ++fired; })}));
    h.advance(0.25f);
    // Without cleanup the action is kept and only paused, unlike the plain removal in the test
    // above.
    node->removeFromParentAndCleanup(false);
    h.advance(2);
    EXPECT_EQ(fired, 0);
    h.scene()->addChild(node);
    // 0.25 s before the removal and 0.25 s after the return make up the delay; the 2 s outside the
    // scene do not count.
    h.advance(0.25f);
    EXPECT_EQ(fired, 1);
}

// The callback pulls away the node or the action that is calling it, so the running composites
// must neither touch what is gone nor go on to their next steps.
TEST(Actions, CallbackMayRemoveItsNodeOrStopItsOwnAction) {
    struct Case {
        const char* name;
        std::function<void(Node*)> harm;
    };
    const Case cases[] = {
        {"removes its only owner", [](Node* n) { n->removeFromParent(); }},
        {"stops its action by tag", [](Node* n) { n->stopActionByTag(3); }},
        {"stops every action", [](Node* n) { n->stopAllActions(); }},
        {"stops and replaces its action",
         [](Node* n) {
             n->stopAllActions();
             // The replacement starts while the old action is still inside its callback; stopping
             // the old one must still hold.
             n->runAction(MoveBy::create(1, {1, 0}));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::EngineHarness h;
        Node* node = addNode(h).get();  // the scene holds the only reference
        // Counts steps due after the callback, both in the same inner sequence and behind the
        // spawn.
        int after = 0;
        // Captures a plain pointer on purpose: an owning one would keep the node alive and spoil
        // the case that removes its only owner.
        auto harm = CallFunc::create([node, &c] { c.harm(node); });
        auto later = CallFunc::create([&] { ++after; });
        // Nested, so that the callback runs deep inside composites that must all stop cleanly.
        auto action = RepeatForever::create(
            Sequence::create({Spawn::create({Sequence::create({DelayTime::create(0.1f), harm, later}),
                                             DelayTime::create(0.2f)}),
                              later->cloneFinite()}));
        // The same tag that the "by tag" case stops.
        action->setTag(3);
        node->runAction(action);
        // The callback is due at 0.1 s, which leaves time for several rounds if the loop were to
        // go on.
        h.advance(1);
        EXPECT_EQ(after, 0);
    }
}

// Actions started from inside a callback wait for the next tick, and then run in the order they
// were started, across nodes.
TEST(Actions, ZeroDelayStepsRunAtTheNextTickInRequestOrder) {
    test::EngineHarness h;
    auto a = addNode(h), b = addNode(h);
    std::vector<std::string> order;
    auto step = [&](const char* what) { return CallFunc::create([&order, what] { order.push_back(what); }); };
    a->runAction(Sequence::create({DelayTime::create(0.1f), CallFunc::create([&] {
                                       b->runAction(Sequence::create({DelayTime::create(0), step("b1")}));
                                       a->runAction(Sequence::create({DelayTime::create(0), step("a1")}));
                                       b->runAction(step("b2"));
                                   })}));
    h.advance(0.1f);
    // The three new actions exist by now, but none may run in the tick that created them, not even
    // the instant b2.
    EXPECT_TRUE(order.empty());
    h.frame();
    // Grouping by node would give b1, b2, a1; the expected order follows the requests instead.
    EXPECT_EQ(order, (std::vector<std::string>{"b1", "a1", "b2"}));
}

// Each curve has to start at 0 and end at 1, and one sample in between shows which way it bends.
TEST(Easing, CurvesKeepTheirEndsAndShape) {
    struct Case {
        const char* name;
        std::function<float(float)> curve;
        float at, below, above;  // curve(at) lies strictly between below and above
    };
    const Case cases[] = {
        {"backIn", easing::backIn, 0.2f, -1, 0},
        {"backOut", easing::backOut, 0.8f, 1, 2},
        {"exponentialInOut early", easing::exponentialInOut, 0.2f, 0, 0.05f},
        {"exponentialInOut late", easing::exponentialInOut, 0.8f, 0.95f, 1},
        {"sineIn", easing::sineIn, 0.5f, 0, 0.5f},
        {"sineOut", easing::sineOut, 0.5f, 0.5f, 1},
        {"inOut rate 2", [](float t) { return easing::inOut(t, 2); }, 0.25f, 0, 0.25f},
        {"inOut rate 0.8", [](float t) { return easing::inOut(t, 0.8f); }, 0.25f, 0.25f, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(c.curve(0), 0, 1e-6);
        EXPECT_NEAR(c.curve(1), 1, 1e-6);
        float v = c.curve(c.at);
        // For backIn the bounds -1 and 0 demand a dip below the start; for backOut 1 and 2 demand
        // a rise past the end.
        EXPECT_GT(v, c.below);
        EXPECT_LT(v, c.above);
    }
    // The two halves of these curves meet at the centre, and must do so exactly.
    EXPECT_EQ(easing::exponentialInOut(0.5f), 0.5f);
    EXPECT_EQ(easing::inOut(0.5f, 0.8f), 0.5f);
}

// The same curve seen through a running action: the sample at 0.35 s is 0.7 of the way and already
// above the target.
TEST(Easing, BackOutGrowthOvershootsThenSettles) {
    test::EngineHarness h;
    auto node = addNode(h);
    node->setScale(0);
    node->runAction(EaseBackOut::create(ScaleTo::create(0.5f, 1)));
    h.advance(0.35f);
    EXPECT_GT(node->getScale(), 1);
    // 0.35 + 0.15 = 0.5 s completes the action, and the scale must then be exactly 1.
    h.advance(0.15f);
    EXPECT_EQ(node->getScale(), 1);
}

namespace {

// Three pictures and a separate original on one sheet. The last picture is only 50 high and the
// original 10 by 10, so the sprite's size also tells which frame it took over.
struct FrameFixture {
    Ptr<Texture> sheet = make<Texture>(300, 100);
    Ptr<SpriteFrame> original = SpriteFrame::create(sheet, {0, 0, 10, 10});
    std::vector<Ptr<SpriteFrame>> frames{SpriteFrame::create(sheet, {0, 0, 100, 100}),
                                         SpriteFrame::create(sheet, {100, 0, 100, 100}),
                                         SpriteFrame::create(sheet, {200, 0, 100, 50})};
    // Compares frame objects, not their rectangles. Gives the picture's index, -1 for the original
    // and -2 for a frame from elsewhere.
    int shown(const Sprite& s) const {
        for (size_t i = 0; i < frames.size(); ++i)
            if (s.getSpriteFrame() == frames[i]) return int(i);
        return s.getSpriteFrame() == original ? -1 : -2;
    }
};

}  // namespace

// Checks the frames just before and at each change, so a switch that comes one frame early or late
// is caught.
TEST(Animate, ShowsEachFrameForItsDelayAndKeepsTheLast) {
    test::EngineHarness h;
    FrameFixture f;
    auto sprite = Sprite::createWithSpriteFrame(f.original);
    h.scene()->addChild(sprite);
    sprite->runAction(Animate::create(Animation::create(f.frames, 0.1f)));
    std::vector<int> shown;  // after each frame
    // The animation takes 3 * 6 = 18 frames; the six extra ones show that the last picture stays.
    for (int i = 0; i < 24; ++i) {
        h.frame();
        // Entry 0 is the state after the first frame, which is why the lookup below subtracts 1.
        shown.push_back(f.shown(*sprite));
    }
    // 0.1 s is six frames: the second picture shows from the sixth frame on, the last from the twelfth.
    for (auto [frame, index] : {std::pair{1, 0}, {5, 0}, {6, 1}, {11, 1}, {12, 2}, {17, 2}, {18, 2}, {24, 2}})
        EXPECT_EQ(shown[size_t(frame - 1)], index) << "after frame " << frame;
    EXPECT_EQ(sprite->getContentSize(), Size(100, 50));  // the frame's own size
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
}

// The original frame has to be back before the next step of the sequence runs, in both rounds.
TEST(Animate, RestoresTheOriginalFrameAtEachEndWhenAsked) {
    test::EngineHarness h;
    FrameFixture f;
    auto sprite = Sprite::createWithSpriteFrame(f.original);
    h.scene()->addChild(sprite);
    auto animation = Animation::create(f.frames, 0.1f);
    animation->setRestoreOriginalFrame(true);
    std::vector<int> atEnds;
    sprite->runAction(Repeat::create(Sequence::create({Animate::create(animation), CallFunc::create([&] {
                                                           atEnds.push_back(f.shown(*sprite));
                                                       })}),
                                     2));
    // The first round takes 0.3 s, so this is 0.15 s into the second, where picture 1 shows from
    // 0.1 to 0.2 s.
    h.advance(0.45f);
    EXPECT_EQ(f.shown(*sprite), 1);  // in the second run
    h.advance(1);
    // The callback sits right behind the animation, so -1 means that the original was already
    // restored when it ran.
    EXPECT_EQ(atEnds, (std::vector<int>{-1, -1}));
    EXPECT_EQ(f.shown(*sprite), -1);
    EXPECT_EQ(sprite->getContentSize(), Size(10, 10));
}

// With no pictures the 0.3 s delay has nothing to apply to, so the animation lasts no time and the
// next step runs in the same tick.
TEST(Animate, WithoutFramesEndsAtOnceAndChangesNothing) {
    test::EngineHarness h;
    FrameFixture f;
    auto sprite = Sprite::createWithSpriteFrame(f.original);
    h.scene()->addChild(sprite);
    bool after = false;
    sprite->runAction(Sequence::create(
        {Animate::create(Animation::create({}, 0.3f)), CallFunc::create([&] { after = true; })}));
    h.frame();
    EXPECT_TRUE(after);
    EXPECT_EQ(f.shown(*sprite), -1);
}

TEST(Animate, LoopsForEverUntilStopped) {
    test::EngineHarness h;
    FrameFixture f;
    auto sprite = Sprite::createWithSpriteFrame(f.original);
    h.scene()->addChild(sprite);
    auto loop = RepeatForever::create(Animate::create(Animation::create(f.frames, 0.1f)));
    loop->setTag(1);
    sprite->runAction(loop);
    // 0.35 s is 0.05 s into the second round, so the first picture is on show again.
    h.advance(0.35f);
    EXPECT_EQ(f.shown(*sprite), 0);  // the second round
    sprite->stopActionByTag(1);
    // Had the loop gone on, this would be 0.25 s into the second round, with picture 2 on show.
    h.advance(0.2f);
    EXPECT_EQ(f.shown(*sprite), 0);
}
