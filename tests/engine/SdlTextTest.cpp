/*
 * Renders text through the SDL backend and judges it by the bright pixels on a 400 x 200 canvas. A
 * test puts text in the scene with show(), takes the canvas from h.draw(), and counts ink in a
 * rectangle with inkIn(); others compare only measured sizes or texture pointers. Sprites stay in
 * the scene between draws, so a test that draws more than once empties it first.
 */
#include <gtest/gtest.h>

#include "engine/nodes/Sprite.h"
#include "engine/sdl/SdlTextRenderer.h"
#include "support/SdlHarness.h"

using namespace engine;

namespace {

bool lit(Color4B c) {
    return c.r > 128 && c.g > 128 && c.b > 128;
}

struct Ink {
    int pixels = 0;
    // Start values beyond both ends, so the first lit pixel sets both; without ink minX stays
    // greater than maxX.
    int minX = 1 << 30, maxX = -1;
};

// The white pixels inside a rectangle of the canvas.
Ink inkIn(const SdlBackend::Pixels& p, Rect r) {
    Ink ink;
    // Edges are cut to whole pixels and the upper ones left out, so a cell from 10 to 20.4 covers
    // columns 10 to 19 and its neighbour starts at 20.
    for (int y = int(r.minY()); y < int(r.maxY()); ++y)
        for (int x = int(r.minX()); x < int(r.maxX()); ++x)
            if (lit(p.at(x, y))) {
                ++ink.pixels;
                ink.minX = std::min(ink.minX, x), ink.maxX = std::max(ink.maxX, x);
            }
    return ink;
}

class SdlTextTest : public ::testing::Test {
  protected:
    // Draws the text with its bottom-left corner at (10, 10); returns the box it covers.
    Rect show(const std::string& text, TextStyle style) {
        auto texture = h.backend().renderText(text, style);
        EXPECT_TRUE(texture);
        // The expectation above does not stop the test, so a null texture has to leave here before
        // it is used.
        if (!texture) return {};
        EXPECT_EQ(texture->getContentSize(), h.backend().measureText(text, style));
        auto sprite = Sprite::createWithTexture(texture);
        sprite->setAnchorPoint({0, 0});
        sprite->setPosition({10, 10});
        h.scene()->addChild(sprite);
        return {10, 10, texture->getContentSize().width, texture->getContentSize().height};
    }
    // A box side of 0 sets no limit: {90, 0} wraps at 90 and lets the height grow.
    static TextStyle style(float size, Size box = {}, TextHAlignment align = TextHAlignment::Left) {
        return {"Arial-BoldMT", size, box, align, TextVAlignment::Top};
    }
    test::SdlHarness h{{400, 200}};
};

TEST_F(SdlTextTest, EveryLanguageDrawsRealGlyphs) {
    struct Case {
        const char* text;
        int glyphs;
    } cases[] = {{"Hello", 5}, {"你好小狗", 4}, {"妳好小狗", 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        h.scene()->removeAllChildren();
        Rect box = show(c.text, style(32));
        auto p = h.draw();
        // Each glyph's share of the line holds ink, and the line is not a filled block.
        float cell = box.size.width / float(c.glyphs);
        for (int g = 0; g < c.glyphs; ++g) {
            Ink ink = inkIn(p, {box.minX() + g * cell, box.minY(), cell, box.size.height});
            EXPECT_GT(ink.pixels, 20) << "glyph " << g;
            EXPECT_LT(ink.pixels, int(cell * box.size.height * 0.8f)) << "glyph " << g;
        }
    }
}

TEST_F(SdlTextTest, ChineseTextPicksTheChineseFont) {
    EXPECT_TRUE(SdlTextRenderer::hasChinese("ok 小狗"));
    EXPECT_TRUE(SdlTextRenderer::hasChinese("，"));  // full-width comma
    // The accented letter is not ASCII either, so looking for non-ASCII bytes would not be enough.
    EXPECT_FALSE(SdlTextRenderer::hasChinese("Hello, café"));
    // Tofu boxes from a Latin font would all be alike: two different characters must differ in ink.
    auto p1 = (show("小", style(40)), h.draw());
    h.scene()->removeAllChildren();
    auto p2 = (show("狗", style(40)), h.draw());
    EXPECT_NE(inkIn(p1, {0, 0, 400, 200}).pixels, inkIn(p2, {0, 0, 400, 200}).pixels);
}

TEST_F(SdlTextTest, WidthWrapsLinesAndNewlinesBreakThem) {
    Size one = h.backend().measureText("one two three four", style(20));
    Size wrapped = h.backend().measureText("one two three four", style(20, {90, 0}));
    Size broken = h.backend().measureText("one\ntwo", style(20));
    // There are no spaces to break at: about two characters of size 20 fit in 50, so eight need
    // four lines.
    Size chinese = h.backend().measureText("小狗小狗小狗小狗", style(20, {50, 0}));
    EXPECT_EQ(wrapped.width, 90);
    EXPECT_GE(wrapped.height, 2 * one.height);
    EXPECT_GE(broken.height, 2 * one.height);
    EXPECT_LT(broken.width, one.width);
    EXPECT_GE(chinese.height, 4 * one.height);
}

TEST_F(SdlTextTest, AlignmentPlacesLinesInTheBox) {
    struct Case {
        TextHAlignment align;
        float expectedLeft;  // first ink column, from the box's left edge, roughly
    } cases[] = {{TextHAlignment::Left, 0}, {TextHAlignment::Center, 0.5f}, {TextHAlignment::Right, 1}};
    const float inkWidth = h.backend().measureText("Hi", style(24)).width;
    for (const Case& c : cases) {
        h.scene()->removeAllChildren();
        Rect box = show("Hi", style(24, {300, 0}, c.align));
        Ink ink = inkIn(h.draw(), box);
        // The room left beside the text: were "Hi" 24 wide, 276 would be free and centred ink
        // would start near 138.
        float free = box.size.width - inkWidth;
        EXPECT_NEAR(float(ink.minX) - box.minX(), c.expectedLeft * free, 6) << int(c.align);
    }
}

TEST_F(SdlTextTest, SameTextIsRenderedOnce) {
    auto a = h.backend().renderText("Hello", style(20));
    auto b = h.backend().renderText("Hello", style(20));
    auto c = h.backend().renderText("Hello", style(21));
    // Equal pointers show the second call got the same texture; one point of size more needs
    // another.
    EXPECT_EQ(a.get(), b.get());
    EXPECT_NE(a.get(), c.get());
    EXPECT_FALSE(h.backend().renderText("", style(20)));
}

}  // namespace
