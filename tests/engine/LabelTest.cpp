/*
 * Checks how large a text label comes out, when it renders its text anew and where it is drawn.
 * The size tests only ask for the content size; the drawing tests hand a recording renderer to the
 * headless backend, run a frame and look at the quads that arrive. That renderer lives on the
 * test's stack, so it is taken off the backend again as the last step.
 */
#include <gtest/gtest.h>

#include "engine/nodes/Label.h"
#include "support/EngineHarness.h"
#include "support/RecordingRenderer.h"

using namespace engine;

namespace {
// The headless backend measures 0.6 em per Latin letter, 1 em per CJK character, lines 1.2 em high.
struct MeasureCase {
    const char* text;
    // Zero in both leaves the size to the text; a width with zero height wraps at that width and
    // lets the height grow by lines.
    Size dimensions;
    Size expected;
};
}  // namespace

TEST(Label, ContentSizeIsWhatTheBackendMeasures) {
    test::EngineHarness h;
    const MeasureCase cases[] = {
        {"abcde", {}, {30, 12}},                     // one line, as large as the text
        {"ab\nabcd", {}, {24, 24}},                  // widest line, two lines
        {"abcdefghij", {30, 0}, {30, 24}},           // wrapped at the width
        {"\xE4\xBD\xA0\xE5\xA5\xBD", {}, {20, 12}},  // two CJK characters
        {"abc", {200, 100}, {200, 100}},             // a box
        {"", {}, {0, 0}},
    };
    for (const auto& c : cases) {
        auto label = Label::createWithSystemFont(c.text, "Arial-BoldMT", 10, c.dimensions);
        EXPECT_EQ(label->getContentSize(), c.expected) << c.text;
    }
}

TEST(Label, SettersRemeasure) {
    test::EngineHarness h;
    auto label = Label::createWithSystemFont("abcde", "Arial-BoldMT", 10);
    label->setString("abcdefghij");
    EXPECT_EQ(label->getContentSize(), Size(60, 12));
    label->setSystemFontSize(20);
    EXPECT_EQ(label->getContentSize(), Size(120, 24));
    // At size 20 a letter is 12 wide, so 60 holds five; ten letters need two lines of 24.
    label->setDimensions(60, 0);
    EXPECT_EQ(label->getContentSize(), Size(60, 48));
}

TEST(Label, RendersTheTextAgainOnlyWhenTextOrLayoutChange) {
    test::EngineHarness h;
    test::RecordingRenderer renderer;
    h.backend().setRenderer(&renderer);
    auto label = Label::createWithSystemFont("hello", "Arial-BoldMT", 10);
    h.scene()->addChild(label);
    // Draws one frame and hands back its quad's texture for comparing by address. EXPECT is used
    // because ASSERT cannot stand in a lambda that returns a value, so the empty case needs its
    // own check before indexing.
    auto drawnTexture = [&] {
        h.frame();
        EXPECT_EQ(renderer.quads.size(), 1u);
        return renderer.quads.empty() ? nullptr : renderer.quads[0].texture;
    };
    const Texture* first = drawnTexture();
    ASSERT_NE(first, nullptr);
    // None of these three alters the rendered text: the colour travels in the quad, and setting an
    // equal string counts as no change.
    label->setTextColor({255, 0, 0, 128});
    label->setString("hello");
    label->setPosition(100, 100);
    EXPECT_EQ(drawnTexture(), first);
    EXPECT_EQ(renderer.quads[0].color, (Color4B{255, 0, 0, 128}));

    label->setHorizontalAlignment(TextHAlignment::Center);
    const Texture* second = drawnTexture();
    EXPECT_NE(second, first);
    label->setString("world");
    EXPECT_NE(drawnTexture(), second);

    label->setString("");
    h.frame();
    EXPECT_TRUE(renderer.quads.empty());
    h.backend().setRenderer(nullptr);
}

TEST(Label, IsCentredOnItsPosition) {
    test::EngineHarness h;
    test::RecordingRenderer renderer;
    h.backend().setRenderer(&renderer);
    auto label = Label::createWithSystemFont("abcde", "Arial-BoldMT", 10);  // 30 x 12
    label->setPosition(100, 50);
    h.scene()->addChild(label);
    h.frame();
    ASSERT_EQ(renderer.quads.size(), 1u);
    Vec2 corner = renderer.quads[0].transform.apply({0, 0});
    // Half the label's size is taken off its position: 100 - 30 / 2 = 85 and 50 - 12 / 2 = 44.
    EXPECT_FLOAT_EQ(corner.x, 85);
    EXPECT_FLOAT_EQ(corner.y, 44);
    h.backend().setRenderer(nullptr);
}
