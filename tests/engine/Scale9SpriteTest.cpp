/*
 * Checks how a nine-part sprite cuts its picture and where it puts the pieces. Each drawing test
 * sets a size, draws the sprite alone into a recording renderer and compares the quads' source and
 * placed rectangles. Quads come row by row from the picture's top left, so with all nine present
 * index 0 is the top left, 4 the centre and 8 the bottom right. Source y counts down from the
 * picture's top, placed y up from the node's bottom.
 */
#include <gtest/gtest.h>

#include "engine/nodes/Scale9Sprite.h"
#include "engine/render/Texture.h"
#include "support/EngineHarness.h"
#include "support/RecordingRenderer.h"

using namespace engine;

namespace {
struct Scale9Fixture : testing::Test {
    test::EngineHarness h;
    test::RecordingRenderer renderer;
    Ptr<Texture> texture = make<Texture>(90, 60);

    Scale9Fixture() { h.backend().setRenderer(&renderer); }
    // This body runs before the members are destroyed, so the backend lets go of the renderer
    // while both still exist.
    ~Scale9Fixture() override { h.backend().setRenderer(nullptr); }

    // Draws a lone sprite placed by its bottom-left corner at the origin.
    void draw(Scale9Sprite& sprite) {
        // Quads from an earlier draw would shift the indices the tests use.
        renderer.clear();
        sprite.setAnchorPoint({0, 0});
        sprite.visit(renderer, Affine{}, 1);
    }
};

// Turns a quad into the rectangle it covers by mapping two opposite corners. This is enough
// because the sprites here are drawn without rotation.
Rect placed(const Quad& q) {
    Vec2 a = q.transform.apply({0, 0}), b = q.transform.apply({q.size.width, q.size.height});
    return {a, Size(b.x - a.x, b.y - a.y)};
}
}  // namespace

TEST_F(Scale9Fixture, CornersKeepTheirSizeAndTheCentreStretches) {
    // Insets: a 10-point border left and right, 20 at the top, 15 at the bottom.
    auto sprite =
        Scale9Sprite::createWithSpriteFrame(SpriteFrame::create(texture, {0, 0, 90, 60}), {10, 20, 70, 25});
    EXPECT_EQ(sprite->getContentSize(), Size(90, 60));
    sprite->setPreferredSize({200, 100});
    EXPECT_EQ(sprite->getContentSize(), Size(200, 100));
    draw(*sprite);
    ASSERT_EQ(renderer.quads.size(), 9u);
    // Rows from the picture's top: the top row lands at the node's top.
    const Quad& topLeft = renderer.quads[0];
    EXPECT_EQ(topLeft.source, Rect(0, 0, 10, 20));
    // The top row is 20 high in a node of 100, so it starts at 100 - 20 = 80.
    EXPECT_EQ(placed(topLeft), Rect(0, 80, 10, 20));
    const Quad& centre = renderer.quads[4];
    EXPECT_EQ(centre.source, Rect(10, 20, 70, 25));
    // What the borders leave over: 200 - 10 - 10 = 180 wide and 100 - 20 - 15 = 65 high, starting
    // above the bottom border of 15.
    EXPECT_EQ(placed(centre), Rect(10, 15, 180, 65));
    const Quad& bottomRight = renderer.quads[8];
    EXPECT_EQ(bottomRight.source, Rect(80, 45, 10, 15));
    EXPECT_EQ(placed(bottomRight), Rect(190, 0, 10, 15));
}

TEST_F(Scale9Fixture, EmptyInsetsCutInThirdsAndTooSmallShrinksTheBorders) {
    auto sprite = Scale9Sprite::createWithSpriteFrame(SpriteFrame::create(texture, {0, 0, 90, 60}));
    sprite->setPreferredSize({30, 60});  // the 30 + 30 borders must fit in 30
    draw(*sprite);
    // Thirds of 90 x 60 are 30 x 20. The side borders are halved to 15 each, which leaves no width
    // for the centre, so three rows of two remain and index 1 is the top right.
    ASSERT_EQ(renderer.quads.size(), 6u);  // no centre column
    EXPECT_EQ(renderer.quads[0].source, Rect(0, 0, 30, 20));
    EXPECT_EQ(placed(renderer.quads[0]), Rect(0, 40, 15, 20));
    EXPECT_EQ(placed(renderer.quads[1]), Rect(15, 40, 15, 20));
}

TEST_F(Scale9Fixture, SheetFrameCutsInsideItsRectangle) {
    auto sprite =
        Scale9Sprite::createWithSpriteFrame(SpriteFrame::create(texture, {30, 10, 30, 30}), {10, 10, 10, 10});
    sprite->setPreferredSize({60, 60});
    draw(*sprite);
    ASSERT_EQ(renderer.quads.size(), 9u);
    // Insets count from the frame's corner, not the texture's: 30 + 10 = 40 and 10 + 10 = 20.
    EXPECT_EQ(renderer.quads[4].source, Rect(40, 20, 10, 10));
    EXPECT_EQ(renderer.quads[8].source, Rect(50, 30, 10, 10));

    // Stored turned clockwise: the upright picture's top-left lies at the stored piece's top-right.
    auto turned = Scale9Sprite::createWithSpriteFrame(SpriteFrame::create(texture, {0, 0, 60, 30}, true),
                                                      {10, 10, 10, 40});
    // Stored 60 x 30, so 30 x 60 once upright; the insets refer to the upright picture and leave a
    // border of 10 all round.
    EXPECT_EQ(turned->getContentSize(), Size(30, 60));
    draw(*turned);
    ASSERT_EQ(renderer.quads.size(), 9u);
    EXPECT_TRUE(renderer.quads[0].sourceRotated);
    // An upright piece at (x, y) with height h is stored at (60 - y - h, x). The top left gives
    // (60 - 0 - 10, 0) = (50, 0), and the bottom right at (20, 50) gives (0, 20).
    EXPECT_EQ(renderer.quads[0].source, Rect(50, 0, 10, 10));
    EXPECT_EQ(renderer.quads[1].source, Rect(50, 10, 10, 10));
    EXPECT_EQ(renderer.quads[8].source, Rect(0, 20, 10, 10));
    EXPECT_EQ(placed(renderer.quads[8]), Rect(20, 0, 10, 10));
}

TEST_F(Scale9Fixture, MissingPictureShowsAPlaceholder) {
    auto sprite = Scale9Sprite::create("no/such.png");
    EXPECT_TRUE(sprite->getSpriteFrame()->getTexture()->isPlaceholder());
    // The placeholder has a size of its own, so a missing picture remains visible.
    EXPECT_GT(sprite->getContentSize().width, 0);
}
