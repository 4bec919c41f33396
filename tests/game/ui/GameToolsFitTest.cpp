/*
 * Checks how GameTools turns the window's size into scale factors against the 1024 x 768 design
 * size, and how those factors reach nodes. Each window gets a fresh harness, because the GameTools
 * instance reads the window once and keeps what it read. The same factors are tested as plain
 * values, through the functions that scale a node, and through createFitNode.
 */
#include <gtest/gtest.h>

#include "engine/nodes/Node.h"
#include "game/ui/GameTools.h"
#include "support/GameHarness.h"

using engine::Size;
using engine::Vec2;
using game::GameTools;

namespace {
// Expected factors for one window: width / 1024, height / 768, the smaller of the two, and the
// larger with the width's share limited to that of a 16:9 window.
struct FactorCase {
    Size window;
    float width, height, fitIn, fitOut;
};
}  // namespace

TEST(GameToolsFit, FactorsFollowTheWindowShape) {
    const FactorCase cases[] = {
        {{1024, 768}, 1, 1, 1, 1},
        {{1280, 720}, 1.25f, 0.9375f, 0.9375f, 1.25f},
        // Wider than 16:9 the cover scale stays at 16:9's: the window's height x 16/9 / 1024.
        {{2048, 768}, 2, 1, 1, 4.f / 3},
        {{1680, 720}, 1.640625f, 0.9375f, 0.9375f, 1.25f},
        {{768, 1024}, 0.75f, 4.f / 3, 0.75f, 4.f / 3},
        {{2048, 1536}, 2, 2, 2, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.window.width << " x " << c.window.height);
        test::GameHarness h(c.window);
        auto& tools = GameTools::getInstance();
        EXPECT_EQ(tools.winSize, c.window);
        EXPECT_FLOAT_EQ(tools.scaleX, c.width);
        EXPECT_FLOAT_EQ(tools.scaleY, c.height);
        EXPECT_FLOAT_EQ(tools.getFitInScaleX(), c.width);
        EXPECT_FLOAT_EQ(tools.getFitInScaleY(), c.height);
        // Despite its name this one is compared with the covering factor, fitOut, and not with
        // fitIn.
        EXPECT_FLOAT_EQ(tools.getFitInScaleFit(), c.fitOut);
        // The design units left over on each side at the covering scale, never below zero. At 2048
        // x 768 that is (2048 / (4/3) - 1024) / 2 = 256; at 768 x 1024 the sum is negative and
        // gives 0.
        EXPECT_FLOAT_EQ(tools.sideRoom(), (c.window.width / c.fitOut - 1024) / 2 > 0
                                              ? (c.window.width / c.fitOut - 1024) / 2
                                              : 0);

        auto node = engine::Node::create();
        const std::pair<void (GameTools::*)(engine::Node*) const, Vec2> ops[] = {
            {&GameTools::scaleFullScreen, {c.width, c.height}},
            {&GameTools::scaleFitInScreen, {c.fitIn, c.fitIn}},
            {&GameTools::scaleFitOutScreen, {c.fitOut, c.fitOut}},
            {&GameTools::scaleXScreen, {c.width, c.width}},
            {&GameTools::scaleYScreen, {c.height, c.height}},
        };
        for (const auto& [op, scale] : ops) {
            // No case expects 9, so an axis the function failed to set would show.
            node->setScale(9);
            (tools.*op)(node);
            EXPECT_FLOAT_EQ(node->getScaleX(), scale.x);
            EXPECT_FLOAT_EQ(node->getScaleY(), scale.y);
        }
    }
}

// Resizing to 1024 would make scaleX 1 if the window were read again; it has to stay at 2048 /
// 1024 = 2.
TEST(GameToolsFit, WindowIsCapturedOnceAndLogged) {
    test::GameHarness h({2048, 768});
    auto& tools = GameTools::getInstance();
    EXPECT_TRUE(h.logged("GameTools: winSize 2048 x 768, design size 1024 x 768"));
    h.director().setWinSize({1024, 768});
    EXPECT_EQ(&GameTools::getInstance(), &tools);
    EXPECT_FLOAT_EQ(GameTools::getInstance().scaleX, 2);
}

// The last argument picks the axis: 0 scales by the width, 2 by the height. The window is wider
// than 16:9, so the width's scale is 4/3 and not 2, while the height's is 768 / 768 = 1.
TEST(GameToolsFit, FitNodeScalesByTheChosenAxis) {
    test::GameHarness h({2048, 768});
    auto& tools = GameTools::getInstance();
    auto byWidth = tools.createFitNode({1024, 192}, {0.5f, 1}, {1024, 768}, 0);
    auto byHeight = tools.createFitNode({1024, 192}, {0.5f, 1}, {1024, 768}, 2);
    EXPECT_EQ(byWidth->getParent(), nullptr);
    EXPECT_EQ(byWidth->getContentSize(), Size(1024, 192));
    EXPECT_EQ(byWidth->getAnchorPoint(), Vec2(0.5f, 1));
    EXPECT_EQ(byWidth->getPosition(), Vec2(1024, 768));
    EXPECT_FLOAT_EQ(byWidth->getScaleX(), 4.f / 3);  // the width scale, no larger than at 16:9
    EXPECT_FLOAT_EQ(byWidth->getScaleY(), 4.f / 3);
    EXPECT_FLOAT_EQ(byHeight->getScaleX(), 1);
    EXPECT_FLOAT_EQ(byHeight->getScaleY(), 1);
}

// The scale is 1280 / 1024 = 1.25, which makes the node 960 high in a window of 720. The extra 240
// is split into 120 below and 120 above.
TEST(GameToolsFit, CentredMiddleNodeOverhangsAWideWindowEquallyAboveAndBelow) {
    test::GameHarness h({1280, 720});
    auto middle = GameTools::getInstance().createFitNode({1024, 768}, {0.5f, 0.5f}, {640, 360}, 0);
    h.scene()->addChild(middle);
    Vec2 bottomLeft = middle->convertToWorldSpace({0, 0});
    Vec2 topRight = middle->convertToWorldSpace({1024, 768});
    EXPECT_FLOAT_EQ(bottomLeft.x, 0);
    EXPECT_FLOAT_EQ(topRight.x, 1280);
    EXPECT_FLOAT_EQ(bottomLeft.y, -120);
    EXPECT_FLOAT_EQ(topRight.y, 720 + 120);
}
