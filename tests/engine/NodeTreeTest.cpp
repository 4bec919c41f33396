/*
 * Checks how nodes order their children, learn that they enter or leave a running scene, and
 * convert points between their own space and the window's. The trees are put together by hand and
 * asked directly, with no frame drawn. Window y grows upwards, which the expected positions depend
 * on.
 */
#include <gtest/gtest.h>

#include "engine/nodes/Layer.h"
#include "engine/nodes/Sprite.h"
#include "support/EngineHarness.h"

using namespace engine;

TEST(NodeTree, EqualZKeepsInsertionOrderAndReorderMovesLast) {
    test::EngineHarness h;
    auto parent = Node::create();
    auto a = Node::create(), b = Node::create(), c = Node::create();
    parent->addChild(a, 1);
    parent->addChild(b, 0);
    parent->addChild(c, 1);
    // Sorted by z first: b with 0 comes before a and c, which share 1 and stay in the order they
    // were added. ASSERT, as the rest makes no sense if this fails.
    ASSERT_EQ(parent->getChildren()[0], b.get());
    EXPECT_EQ(parent->getChildren()[1], a.get());
    EXPECT_EQ(parent->getChildren()[2], c.get());
    // The value is the one a already has, yet the call still moves it behind c.
    a->setLocalZOrder(1);
    EXPECT_EQ(parent->getChildren()[2], a.get());
}

TEST(NodeTree, EnterAndExitFollowTheScene) {
    test::EngineHarness h;
    std::vector<std::string> events;
    auto parent = Node::create();
    auto child = Node::create();
    parent->addChild(child);
    parent->setOnEnterCallback([&] { events.push_back("parent enter"); });
    child->setOnEnterCallback([&] { events.push_back("child enter"); });
    child->setOnExitCallback([&] { events.push_back("child exit"); });
    parent->setOnExitCallback([&] { events.push_back("parent exit"); });
    EXPECT_FALSE(child->isRunning());
    // Entering the scene starts the whole subtree; being attached to a parent outside it did not.
    h.scene()->addChild(parent);
    EXPECT_TRUE(child->isRunning());
    parent->removeFromParent();
    EXPECT_FALSE(child->isRunning());
    // Parents enter before their children and leave after them, so a child runs only while its
    // parent does.
    EXPECT_EQ(events, (std::vector<std::string>{"parent enter", "child enter", "child exit", "parent exit"}));
}

TEST(NodeTree, PointConversionsRoundTripThroughRotationAndScale) {
    test::EngineHarness h;
    auto parent = Node::create();
    parent->setPosition(100, 50);
    parent->setScale(2);
    auto child = Sprite::create();
    child->setContentSize({40, 20});
    child->setPosition(10, 10);
    child->setRotation(90);  // clockwise
    parent->addChild(child);
    h.scene()->addChild(parent);
    // The anchor (centre) sits at the child's position.
    Vec2 centre = child->convertToWorldSpace({20, 10});
    // The parent's scale applies to the child's position too: 100 + 2 * 10 = 120 and 50 + 2 * 10 =
    // 70.
    EXPECT_NEAR(centre.x, 120, 1e-4);
    EXPECT_NEAR(centre.y, 70, 1e-4);
    // Turned clockwise, the node's +x points down the window.
    Vec2 right = child->convertToWorldSpace({30, 10});
    // Ten units right of the centre become 20 after scaling and point down: 70 - 20 = 50, with x
    // unchanged.
    EXPECT_NEAR(right.x, 120, 1e-4);
    EXPECT_NEAR(right.y, 50, 1e-4);
    Vec2 back = child->convertToNodeSpace(right);
    EXPECT_NEAR(back.x, 30, 1e-4);
    EXPECT_NEAR(back.y, 10, 1e-4);
}

TEST(NodeTree, LayerSitsAtItsPositionAndScalesAboutItsCentre) {
    test::EngineHarness h({200, 100});
    auto layer = Layer::create();
    layer->setScale(0.5f);
    h.scene()->addChild(layer);
    // The layer fills the 200 x 100 window. At half size it is 100 x 50 around (100, 50), so its
    // corner moves from (0, 0) to (50, 25).
    Vec2 corner = layer->convertToWorldSpace({0, 0});
    EXPECT_NEAR(corner.x, 50, 1e-4);
    EXPECT_NEAR(corner.y, 25, 1e-4);
}
