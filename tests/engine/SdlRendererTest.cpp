#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/nodes/Layer.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/sdl/SdlTexture.h"
#include "support/SdlHarness.h"

using namespace engine;

namespace {

constexpr Color4B kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kWhite{255, 255, 255, 255},
    kBlack{0, 0, 0, 255};

// Alpha is left out of the comparison. The tolerance absorbs rounding in blending and sampling.
bool near(Color4B a, Color4B b, int tolerance = 2) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

// The smallest rectangle holding every pixel that is not the black background, in engine points.
Rect litBounds(const SdlBackend::Pixels& p) {
    // The limits start inside out, so the first lit pixel sets all four, and maxX stays -1 when
    // nothing is lit.
    int minX = p.width, minY = p.height, maxX = -1, maxY = -1;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x)
            if (!near(p.at(x, y), kBlack, 8)) {
                minX = std::min(minX, x), maxX = std::max(maxX, x);
                minY = std::min(minY, y), maxY = std::max(maxY, y);
            }
    if (maxX < 0) return {};
    // Both ends are inclusive pixel indices, hence the + 1: columns 80 to 119 are 40 wide.
    return {float(minX), float(minY), float(maxX - minX + 1), float(maxY - minY + 1)};
}

class SdlRendererTest : public ::testing::Test {
  protected:
    Ptr<Sprite> add(const std::string& png, Vec2 at, int z = 0) {
        auto sprite = Sprite::create(png);
        sprite->setPosition(at);
        h.scene()->addChild(sprite, z);
        return sprite;
    }
    // A picture turned by `degrees` inside a parent stretched twice as wide: a skewed quad.
    Ptr<Sprite> addSkewed(const std::string& png, float degrees) {
        auto parent = Node::create();
        parent->setScale(2, 1);
        h.scene()->addChild(parent);
        auto square = Sprite::create(png);
        square->setPosition({64, 128});
        square->setRotation(degrees);
        parent->addChild(square);
        return square;
    }
    test::SdlHarness h;
};

TEST_F(SdlRendererTest, SpriteColourSitsAtItsPositionCountedFromTheBottom) {
    add(h.writePng("red.png", 40, 40, kRed), {100, 60});
    auto p = h.draw();
    EXPECT_TRUE(near(p.at(100, 60), kRed));
    // The sprite reaches 20 points from its centre, so 25 above it is background.
    EXPECT_TRUE(near(p.at(100, 60 + 25), kBlack));
    Rect b = litBounds(p);
    EXPECT_EQ(b, Rect(80, 40, 40, 40));
}

TEST_F(SdlRendererTest, TransformedSpriteCoversTheExpectedBounds) {
    // The bar is 100 x 20. A quarter turn swaps its sides, so x starts at 128 - 10 = 118 and y at
    // 128 - 50 = 78. At 45 degrees the half extent is (50 + 10) * 0.707 = 42.4 both ways.
    struct Case {
        float rotation, scaleX, scaleY;
        Rect bounds;  // about the centre (128, 128), +-1 point
    } cases[] = {
        {90, 1, 1, {118, 78, 20, 100}},
        {-90, 1, 1, {118, 78, 20, 100}},
        {0, 2, 0.5f, {28, 123, 200, 10}},
        {180, -1, 1, {78, 118, 100, 20}},
        {45, 1, 1, {128 - 42.4f, 128 - 42.4f, 84.9f, 84.9f}},
    };
    std::string png = h.writePng("bar.png", 100, 20, kWhite);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "rotation " << c.rotation << " scale " << c.scaleX << "x" << c.scaleY);
        auto sprite = add(png, {128, 128});
        sprite->setRotation(c.rotation);
        sprite->setScale(c.scaleX, c.scaleY);
        Rect b = litBounds(h.draw());
        EXPECT_NEAR(b.minX(), c.bounds.minX(), 1.5);
        EXPECT_NEAR(b.minY(), c.bounds.minY(), 1.5);
        EXPECT_NEAR(b.maxX(), c.bounds.maxX(), 1.5);
        EXPECT_NEAR(b.maxY(), c.bounds.maxY(), 1.5);
        // The next case must be measured alone, as litBounds takes in everything drawn.
        sprite->removeFromParent();
    }
}

TEST_F(SdlRendererTest, PositiveRotationTurnsClockwiseOnScreen) {
    // A bar pinned at its left end: turned 90 degrees clockwise it hangs down from the pin.
    auto bar = add(h.writePng("bar.png", 100, 20, kWhite), {128, 200});
    // The pin is the middle of the left edge, so the whole length of 100 runs from y 200 down to
    // 100; a turn the other way would take it upwards.
    bar->setAnchorPoint({0, 0.5f});
    bar->setRotation(90);
    Rect b = litBounds(h.draw());
    EXPECT_NEAR(b.maxY(), 200, 1.5);
    EXPECT_NEAR(b.minY(), 100, 1.5);
}

TEST_F(SdlRendererTest, UprightHalfOfASheetFrameStoredTurnedClockwise) {
    // Stored 20 x 40 with red on top: the upright frame is 40 x 20 with red on the left.
    auto texture =
        Director::getInstance().getTextureCache().addImage(h.writePng("sheet.png", 20, 40, kRed, kBlue));
    // The last argument marks the frame as stored turned, which swaps the content size from 20 x
    // 40 to 40 x 20.
    auto sprite = Sprite::createWithSpriteFrame(SpriteFrame::create(texture, {0, 0, 20, 40}, true));
    sprite->setPosition({128, 128});
    h.scene()->addChild(sprite);
    ASSERT_EQ(sprite->getContentSize(), Size(40, 20));
    auto p = h.draw();
    EXPECT_TRUE(near(p.at(118, 128), kRed));
    EXPECT_TRUE(near(p.at(138, 128), kBlue));
    EXPECT_EQ(litBounds(p), Rect(108, 118, 40, 20));
}

// Turned copies of a sheet's frames are drawn from a copy of each frame alone: each shows its own part,
// also once a texture made since has let those copies go.
TEST_F(SdlRendererTest, TurnedFramesOfASheetShowTheirOwnPart) {
    auto texture =
        Director::getInstance().getTextureCache().addImage(h.writePng("sheet.png", 20, 40, kRed, kBlue));
    for (auto [part, at] :
         {std::pair{Rect{0, 0, 20, 20}, Vec2{60, 128}}, {Rect{0, 20, 20, 20}, Vec2{160, 128}}}) {
        auto sprite = Sprite::createWithSpriteFrame(SpriteFrame::create(texture, part, false));
        sprite->setPosition(at);
        sprite->setRotation(30);
        h.scene()->addChild(sprite);
    }
    for (const char* when : {"first drawn", "after a texture was made"}) {
        SCOPED_TRACE(when);
        auto p = h.draw();
        EXPECT_TRUE(near(p.at(60, 128), kRed));
        EXPECT_TRUE(near(p.at(160, 128), kBlue));
        EXPECT_NEAR(litBounds(p).size.width, 100 + 27.3, 3);  // two 20-point squares turned 30 degrees
        h.writePng("other.png", 8, 8, kWhite), Sprite::create("other.png");
    }
}

TEST_F(SdlRendererTest, FlippedSpriteMirrorsItsPicture) {
    auto sprite = add(h.writePng("halves.png", 20, 40, kRed, kBlue), {128, 128});
    auto p = h.draw();
    EXPECT_TRUE(near(p.at(128, 138), kRed));
    // The same probe, ten points above the centre, is red before the flip and blue after it.
    sprite->setFlippedY(true);
    p = h.draw();
    EXPECT_TRUE(near(p.at(128, 138), kBlue));
    EXPECT_TRUE(near(p.at(128, 118), kRed));
}

TEST_F(SdlRendererTest, SkewedQuadKeepsItsShape) {
    // A turned square inside a stretched parent is a rhombus, not a rectangle.
    addSkewed(h.writePng("square.png", 20, 20, kWhite), 45);
    auto p = h.draw();
    Rect b = litBounds(p);
    EXPECT_NEAR(b.size.width, 56.6, 2);
    EXPECT_NEAR(b.size.height, 28.3, 2);
    EXPECT_TRUE(near(p.at(128, 128), kWhite));
    // The corner of the bounds is outside the rhombus.
    EXPECT_TRUE(near(p.at(int(b.minX()) + 3, int(b.minY()) + 3), kBlack));
}

TEST_F(SdlRendererTest, SkewedQuadKeepsItsPictureUpright) {
    // The skewed square's upper half samples the red top of the picture, its lower half the blue bottom.
    addSkewed(h.writePng("halves.png", 40, 40, kRed, kBlue), 20);
    auto p = h.draw();
    EXPECT_TRUE(near(p.at(128, 140), kRed, 8));
    EXPECT_TRUE(near(p.at(128, 116), kBlue, 8));
}

TEST(SdlRendererCornerShift, IsHowFarASkewedCornerMovesWhenDrawnAsARectangle) {
    const float rad = 30 * 3.14159265f / 180;
    struct Case {
        const char* what;
        Affine m;
        float height, shift;
    } cases[] = {
        {"a turn", {std::cos(rad), std::sin(rad), -std::sin(rad), std::cos(rad), 5, 7}, 100, 0},
        {"a mirrored stretch", {-2, 0, 0, 3, 0, 0}, 100, 0},
        {"under half a pixel", {1, 0, 0.008f, 1, 0, 0}, 100, 0.4f},
        {"over half a pixel", {1, 0, 0.012f, 1, 0, 0}, 100, 0.6f},
        {"a tall stretched side", {1, 0, 0.01f, 4, 0, 0}, 200, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(SdlRenderer::cornerShift(c.m, c.height), c.shift, 0.01f);
    }
}

TEST_F(SdlRendererTest, SkewsWithinTheToleranceAreDrawnAsTurnedRectangles) {
    // A square turned 45 degrees in a parent twice as wide: a rhombus of 800 pixels exactly, a turned
    // rectangle of about 1000 when its skew is let through.
    addSkewed(h.writePng("square.png", 20, 20, kWhite), 45);
    auto litPixels = [this](float tolerance) {
        h.backend().renderer().setSkewTolerance(tolerance);
        auto p = h.draw();
        return std::count_if(p.argb.begin(), p.argb.end(),
                             [](uint32_t c) { return ((c >> 8) & 0xFF) > 128; });
    };
    EXPECT_NEAR(litPixels(0), 800, 30);
    EXPECT_NEAR(litPixels(SdlRenderer::kSkewTolerance), 800, 30);
    EXPECT_NEAR(litPixels(100), 1000, 50);  // a turned copy loses some of its edge
}

TEST_F(SdlRendererTest, LaterAndHigherZDrawOnTop) {
    std::string red = h.writePng("red.png", 40, 40, kRed), blue = h.writePng("blue.png", 40, 40, kBlue);
    add(red, {100, 100}, 1);
    add(blue, {120, 100}, 0);  // added later, but lower z
    add(blue, {160, 160}, 0);
    add(red, {180, 160}, 0);  // same z, added later: on top
    auto p = h.draw();
    // Red covers x 80 to 120 and blue 100 to 140, so 110 is in the overlap and 135 in blue alone.
    // The second pair overlaps from 160 to 180.
    EXPECT_TRUE(near(p.at(110, 100), kRed));
    EXPECT_TRUE(near(p.at(170, 160), kRed));
    EXPECT_TRUE(near(p.at(135, 100), kBlue));
}

TEST_F(SdlRendererTest, OpacityAndColourTintTheSprite) {
    std::string white = h.writePng("white.png", 40, 40, kWhite);
    add(white, {50, 50})->setOpacity(128);
    add(white, {150, 50})->setColor({0, 255, 0});
    auto layer = LayerColor::create({0, 0, 255, 64}, 40, 40);
    // A layer is placed by its lower left corner, here reaching to (170, 170), while the sprites
    // are placed by their centre.
    layer->setPosition({130, 130});
    h.scene()->addChild(layer);
    // Over a picture, a translucent layer blends with it.
    add(h.writePng("red.png", 40, 40, kRed), {50, 200});
    auto veil = LayerColor::create({0, 0, 255, 128}, 20, 20);
    veil->setPosition({40, 190});
    h.scene()->addChild(veil);
    auto p = h.draw();
    // Over black, white at opacity 128 gives 128 and blue at alpha 64 gives 64. Over red, blue at
    // 128 leaves 255 * 127 / 255 = 127 of the red.
    EXPECT_TRUE(near(p.at(50, 50), {128, 128, 128, 255}));
    EXPECT_TRUE(near(p.at(150, 50), {0, 255, 0, 255}));
    EXPECT_TRUE(near(p.at(150, 150), {0, 0, 64, 255}));
    EXPECT_TRUE(near(p.at(120, 150), kBlack));
    EXPECT_TRUE(near(p.at(50, 200), {127, 0, 128, 255}));
    EXPECT_TRUE(near(p.at(35, 200), kRed));
}

// One picture drawn in turn with each tint, opacity and size: each draw sets what the one before changed.
TEST_F(SdlRendererTest, APictureDrawnInTurnTintedClearedAndScaledKeepsEachDrawsLook) {
    const std::string white = h.writePng("white.png", 20, 20, kWhite);
    const Color4B kHalf{128, 128, 128, 255}, kGreen{0, 255, 0, 255};
    struct Draw {
        Color3B tint;
        uint8_t opacity;
        float scale;
        Color4B seen;
    } draws[] = {
        {{255, 255, 255}, 255, 1, kWhite}, {{0, 255, 0}, 255, 1, kGreen},
        {{255, 255, 255}, 128, 1, kHalf},  {{255, 255, 255}, 128, 1.5f, kHalf},
        {{255, 255, 255}, 128, 1, kHalf},  {{255, 255, 255}, 255, 1, kWhite},
    };
    for (int i = 0; i < int(std::size(draws)); ++i) {
        auto sprite = add(white, {20.f + 32 * i, 100});
        sprite->setColor(draws[i].tint);
        sprite->setOpacity(draws[i].opacity);
        sprite->setScale(draws[i].scale);
    }
    auto p = h.draw();
    for (int i = 0; i < int(std::size(draws)); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(near(p.at(20 + 32 * i, 100), draws[i].seen));
    }
}

// Opaque pictures skip blending and hide what lies wholly under them; what blends still shows through.
TEST_F(SdlRendererTest, OpaqueFullCanvasPicturesHideWhatIsUnderThemAndNothingElse) {
    std::string red = h.writePng("red.png", 256, 256, kRed), blue = h.writePng("blue.png", 256, 256, kBlue);
    // Clear in its upper half and white below, so the picture under it shows only above the
    // middle.
    std::string holed = h.writePng("holed.png", 256, 256, {0, 0, 0, 0}, kWhite);
    auto under = add(red, {128, 128});
    auto over = add(blue, {128, 128});
    auto top = add(holed, {128, 128});
    EXPECT_TRUE(dynamic_cast<const SdlTexture*>(over->getTexture())->isOpaque());
    EXPECT_FALSE(dynamic_cast<const SdlTexture*>(top->getTexture())->isOpaque());
    auto p = h.draw();
    EXPECT_TRUE(near(p.at(128, 200), kBlue));
    EXPECT_TRUE(near(p.at(128, 50), kWhite));
    // Half see-through, the blue one hides nothing.
    over->setOpacity(128);
    p = h.draw();
    EXPECT_TRUE(near(p.at(128, 200), {127, 0, 128, 255}));
    // Shifted off one edge, it no longer covers the canvas.
    over->setOpacity(255);
    // One point to the right it starts at x 1, leaving column 0 to the red picture, which must
    // therefore be drawn again.
    over->setPosition(129, 128);
    p = h.draw();
    EXPECT_TRUE(near(p.at(0, 200), kRed));
    EXPECT_TRUE(near(p.at(128, 200), kBlue));
    under->removeFromParent();
}

// A plain colour over the whole canvas hides what is under it as a picture does, in exactly its colour,
// and what is drawn after it still shows; short of an edge, or see-through, it hides nothing.
TEST_F(SdlRendererTest, AnOpaqueColourOverTheWholeCanvasHidesWhatIsUnderIt) {
    constexpr Color4B kWarm{255, 244, 220, 255};
    add(h.writePng("red.png", 256, 256, kRed), {128, 128});
    auto cover = LayerColor::create(kWarm, 264, 264);
    cover->setPosition(-4, -4);
    h.scene()->addChild(cover);
    add(h.writePng("blue.png", 20, 20, kBlue), {100, 100});
    auto p = h.draw();
    EXPECT_EQ(p.at(0, 0), kWarm);
    EXPECT_EQ(p.at(255, 255), kWarm);
    EXPECT_TRUE(near(p.at(100, 100), kBlue, 0));
    cover->setPosition(-4, -11);  // its top edge three points short of the canvas's
    p = h.draw();
    EXPECT_EQ(p.at(0, 128), kWarm);
    EXPECT_TRUE(near(p.at(0, 255), kRed, 0));
    cover->setPosition(-4, -4);
    cover->setOpacity(128);
    p = h.draw();
    EXPECT_TRUE(near(p.at(0, 0), {255, 122, 110, 255}));
}

// A frame that would draw what the canvas shows already is not drawn again; anything that changes its
// pixels is, wherever in the frame's list the change falls. Between frames the canvas is painted green
// from outside: a frame left undrawn keeps it.
TEST_F(SdlRendererTest, AFrameLikeTheOneShownIsNotDrawnAgain) {
    constexpr Color4B kGreen{0, 255, 0, 255};
    auto sprite = add(h.writePng("red.png", 40, 40, kRed), {100, 60});
    auto skewed = addSkewed(h.writePng("square.png", 20, 20, kWhite), 45);
    auto last = add(h.writePng("small.png", 8, 8, kBlue), {200, 200});
    struct Case {
        const char* what;
        std::function<void()> change;
        bool drawn;
    } cases[] = {
        {"nothing changed", [] {}, false},
        {"a picture moved", [&] { sprite->setPosition(101, 60); }, true},
        {"a picture tinted",
         [&] {
             sprite->setColor({255, 255, 0});
         },
         true},
        {"a picture made", [&] { h.writePng("blue.png", 8, 8, kBlue), Sprite::create("blue.png"); }, true},
        {"the window covering the display or not", [&] { h.backend().canvas().picturesChanged(); }, true},
        {"a skewed picture turned (its corners alone changed)", [&] { skewed->setRotation(30); }, true},
        {"the last picture hidden (the frame the start of the last)", [&] { last->setVisible(false); }, true},
        {"the last picture shown again", [&] { last->setVisible(true); }, true},
        {"nothing changed again", [] {}, false},
    };
    h.draw();
    for (const Case& c : cases) {
        SDL_Renderer* renderer = h.backend().canvas().renderer();
        SDL_SetRenderDrawColor(renderer, kGreen.r, kGreen.g, kGreen.b, 255);
        SDL_RenderClear(renderer);
        c.change();
        const auto p = h.draw();
        EXPECT_EQ(near(p.at(0, 0), kGreen), !c.drawn) << c.what;
        if (c.drawn) {
            EXPECT_FALSE(near(p.at(100, 60), kGreen)) << c.what;
        }
    }
}

TEST_F(SdlRendererTest, MissingPictureShowsAPlaceholder) {
    auto sprite = add("no/such/picture.png", {128, 128});
    EXPECT_TRUE(sprite->getTexture()->isPlaceholder());
    auto p = h.draw();
    Rect b = litBounds(p);
    // Black cells do not count as lit, so a full 64 x 64 means that coloured cells touch all four
    // sides.
    EXPECT_EQ(b.size, Size(64, 64));
    EXPECT_TRUE(near(p.at(int(b.minX()) + 1, int(b.minY()) + 1), {255, 0, 255, 255}) ||
                near(p.at(int(b.minX()) + 1, int(b.minY()) + 1), kBlack));
}

}  // namespace
