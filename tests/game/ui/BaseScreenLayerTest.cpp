/*
 * Checks how a BaseScreenLayer lays itself out in windows of different shapes, what refresh
 * rebuilds and when tick runs. The harness supplies the window, the scene and the clock; a screen
 * is made after it and, where world positions or ticks matter, added to its scene.
 */
#include "game/ui/BaseScreenLayer.h"

#include <gtest/gtest.h>

#include "engine/nodes/Sprite.h"
#include "game/ui/GameTools.h"
#include "game/ui/PopWinLayer.h"
#include "game/ui/PopWinUiManager.h"
#include "game/ui/UILayerManager.h"
#include "support/GameHarness.h"

using game::BaseScreenLayer;
using game::PopWinUiManager;
using game::UILayerManager;

namespace {

// Converts two opposite corners, so the scales and offsets of the parents are included. The result
// is the true box only while the node is neither rotated nor mirrored.
engine::Rect worldBox(engine::Node* node) {
    engine::Size s = node->getContentSize();
    engine::Vec2 lo = node->convertToWorldSpace({0, 0}), hi = node->convertToWorldSpace({s.width, s.height});
    return {lo, {hi.x - lo.x, hi.y - lo.y}};
}

// A screen that builds one picture on its middle anchor and one on itself.
class PictureScreen : public BaseScreenLayer {
  public:
    PictureScreen() : BaseScreenLayer({255, 0, 0, 0}, "images/layer/chooseLayer/spr_background.png") {
        // Sits on the screen itself rather than on an anchor, so it shows whether refresh leaves
        // such children alone.
        addChild(engine::Node::create(), 0, "own");
        initLayer();
    }
    void initLayer() override {
        ++builds;
        getMid()->addChild(engine::Sprite::create(), 0, "picture");
        m_background->addChild(engine::Node::create());
    }
    int builds = 0;
};

}  // namespace

TEST(BaseScreenLayer, OnAWideWindowTheAnchorNodesSitOnTheWindowsEdges) {
    // Up to 16:9 the anchors span the window's width; wider, they keep the 16:9 scale, centred.
    for (engine::Size window : {engine::Size{1280, 720}, engine::Size{1680, 720}}) {
        SCOPED_TRACE(window.width);
        test::GameHarness h(window);
        auto screen = engine::make<BaseScreenLayer>();
        h.scene()->addChild(screen);
        struct Case {
            engine::Node* node;
            float bottom, top;
        } cases[] = {
            {screen->getTop(), 720 - 192 * 1.25f, 720},
            {screen->getBottom(), 0, 192 * 1.25f},
            {screen->getMid(), -120, 840},  // overhangs both edges equally
        };
        // At 1280 wide this is 0. At 1680 it is 200, so the anchors run from 200 to 1480, and
        // sideRoom gives the same strip before scaling: 200 / 1.25 = 160.
        const float side = (window.width - 1280) / 2;
        for (const Case& c : cases) {
            engine::Rect box = worldBox(c.node);
            EXPECT_FLOAT_EQ(box.minX(), side);
            EXPECT_FLOAT_EQ(box.maxX(), window.width - side);
            EXPECT_FLOAT_EQ(box.minY(), c.bottom);
            EXPECT_FLOAT_EQ(box.maxY(), c.top);
        }
        EXPECT_FLOAT_EQ(game::GameTools::getInstance().sideRoom(), side / 1.25f);
        EXPECT_EQ(screen->getTop()->getLocalZOrder(), 1001);
        EXPECT_EQ(screen->getMid()->getLocalZOrder(), 1000);
    }
}

TEST(BaseScreenLayer, TheBackgroundStretchesOverTheWindowAndRefreshRebuildsOnlyTheAnchoredContent) {
    test::GameHarness h({1536, 768});
    auto screen = engine::make<PictureScreen>();
    ASSERT_TRUE(screen->m_background);
    EXPECT_EQ(screen->m_background, screen->m_background_base);
    // The two axes scale separately: 1536 wide takes 1.5 and 768 high takes 1, so the picture is
    // stretched, not cropped.
    EXPECT_FLOAT_EQ(screen->m_background->getScaleX(), 1.5f);
    EXPECT_FLOAT_EQ(screen->m_background->getScaleY(), 1);
    EXPECT_EQ(screen->m_background->getPosition(), engine::Vec2(768, 384));

    // The constructor built once and this builds again. One child each on the middle anchor and
    // the background, not two, shows that the old content was cleared first.
    screen->refresh();
    EXPECT_EQ(screen->builds, 2);
    EXPECT_EQ(screen->getMid()->getChildrenCount(), 1u);
    EXPECT_EQ(screen->m_background->getChildrenCount(), 1u);
    EXPECT_NE(screen->getChildByName("own"), nullptr);
    EXPECT_EQ(screen->m_background->getParent(), screen.get());
}

TEST(BaseScreenLayer, TheTickRunsEveryFrameOnlyWhileInTheScene) {
    test::GameHarness h;
    struct Ticking : BaseScreenLayer {
        Ticking() : BaseScreenLayer({}, "", true) {}
        void tick(float dt) override { total += dt; }
        float total = 0;
    };
    auto screen = engine::make<Ticking>();
    // Not in the scene yet, so time passes without a tick.
    h.advance(0.5f);
    EXPECT_EQ(screen->total, 0);
    h.scene()->addChild(screen);
    h.advance(1);
    EXPECT_NEAR(screen->total, 1, 0.02f);
    // The local pointer still holds the screen, so total can be read after the removal; it must
    // stay near 1 instead of reaching 2.
    screen->removeFromParent();
    h.advance(1);
    EXPECT_NEAR(screen->total, 1, 0.02f);
}
