#include <gtest/gtest.h>

#include "engine/actions/Animation.h"
#include "engine/actions/RepeatForever.h"
#include "engine/base/Random.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "game/ui/GameTools.h"
#include "support/GameHarness.h"
#include "support/PngBytes.h"

using engine::Ptr;
using engine::SpriteFrame;
using game::GameTools;

namespace {
// Frames "f_1.png" .. "f_<count>.png" in the sprite-frame cache, each a piece of one sheet.
std::vector<SpriteFrame*> cacheFrames(const std::string& format, int count) {
    auto sheet = engine::make<engine::Texture>(600, 100);
    std::vector<SpriteFrame*> frames;
    auto& cache = engine::Director::getInstance().getSpriteFrameCache();
    for (int i = 1; i <= count; ++i) {
        auto frame = SpriteFrame::create(sheet, {float(i - 1) * 100, 0, 100, 100});
        std::string name = format;
        name.replace(name.find("%d"), 2, std::to_string(i));
        cache.addSpriteFrame(frame, name);
        frames.push_back(frame);
    }
    return frames;
}

std::vector<SpriteFrame*> framesOf(const GameTools::FrameAnimation& a) {
    std::vector<SpriteFrame*> out;
    for (const auto& f : a.animation->getFrames()) out.push_back(f);
    return out;
}
}  // namespace

TEST(GameToolsFrameAnimation, FramesStopAtTheFirstMissingNameAndMayRunBackwards) {
    test::GameHarness h;
    auto& tools = GameTools::getInstance();
    auto four = cacheFrames("f_%d.png", 4);
    EXPECT_EQ(framesOf(tools.createFrameAnimation("f_%d.png", 6, 0.3f)), four);
    // Backwards the first name looked up is frame 6, which is missing.
    EXPECT_TRUE(framesOf(tools.createFrameAnimation("f_%d.png", 6, 0.3f, 0, {}, true)).empty());

    auto six = cacheFrames("spr_biscuit_frame_%d.png", 6);
    auto backwards = tools.createFrameAnimation("spr_%s_frame_%d.png", 6, 0.3f, 0, "biscuit", true);
    EXPECT_EQ(framesOf(backwards),
              (std::vector<SpriteFrame*>{six[5], six[4], six[3], six[2], six[1], six[0]}));
    EXPECT_FLOAT_EQ(backwards.animation->getDelayPerUnit(), 0.3f);
}

TEST(GameToolsFrameAnimation, OnlyLoopMarkMinusOneRepeats) {
    test::GameHarness h;
    auto& tools = GameTools::getInstance();
    auto frames = cacheFrames("f_%d.png", 3);
    for (int loop : {0, 1, -1}) {
        SCOPED_TRACE(loop);
        auto anim = tools.createFrameAnimation("f_%d.png", 3, 0.5f, loop);
        EXPECT_EQ(dynamic_cast<engine::RepeatForever*>(anim.action.get()) != nullptr, loop == -1);
        auto sprite = engine::Sprite::create();
        h.scene()->addChild(sprite);
        sprite->runAction(anim.action);
        h.advance(1.75f);  // into the fourth half-second: past the end of one play
        EXPECT_EQ(sprite->getSpriteFrame(), loop == -1 ? frames[0] : frames[2]);
        sprite->removeFromParent();
    }
}

namespace {
// A 200 x 120 picture shown at half size: the jelly deforms a 100 x 60 box.
struct JellyFixture : testing::Test {
    test::GameHarness h;
    int calls = 0;
    GameTools::JellyButton button;
    Ptr<engine::Menu> menu = engine::Menu::create();

    void make(bool periodic) {
        h.director().getTextureCache().addImageFromData("promote_bg.png", test::pngData(200, 120));
        button = GameTools::getInstance().createJellyButton(
            "promote_bg.png", {1, 0}, {500, 100}, [this](engine::MenuItem*) { ++calls; }, 0.5f, periodic);
        menu->addChild(button.item);
        h.scene()->addChild(menu);
    }
    // The picture's scale and height, against what they should be.
    void expectShape(float sx, float sy, float y) {
        EXPECT_NEAR(button.picture->getScaleX(), sx, 1e-3);
        EXPECT_NEAR(button.picture->getScaleY(), sy, 1e-3);
        EXPECT_NEAR(button.picture->getPositionY(), y, 1e-3);
    }
    bool atRest() const {
        return std::abs(button.picture->getScaleX() - 1) < 1e-4 &&
               std::abs(button.picture->getScaleY() - 1) < 1e-4;
    }
};
}  // namespace

TEST_F(JellyFixture, PopsInThenSquashesAndStretchesOnTime) {
    make(false);
    EXPECT_EQ(button.item->getContentSize(), engine::Size(200, 120));
    EXPECT_EQ(button.picture->getPosition(), engine::Vec2(100, 60));
    expectShape(0, 0, 60);
    // Uneven steps on purpose: each lands on the end of a phase.
    const struct {
        float dt, sx, sy, y;
    } phases[] = {
        {0.3f, 1, 1, 60},               // grown
        {0.1f, 1, 1, 60},               // waited
        {0.08f, 1.5f, 10.f / 60, 35},   // squash 50: (100 + 50) / 100, (60 - 50) / 60, 25 lower
        {0.045f, 1.25f, 7.f / 12, 60},  // stretch 50 halfway: the rise is over in half the time
        {0.045f, 1, 1, 60},
        {0.1f, 1.3f, 0.5f, 45},                // squash 30
        {0.11f, 1, 1, 60},                     // stretch 30: 0.78 s
        {0.22f + 0.08f, 1.5f, 10.f / 60, 35},  // the 1 s wobble, its first squash
        {0.3f, 1, 1, 60},                      // over at 1.38 s
    };
    for (const auto& p : phases) {
        h.director().tick(p.dt);
        SCOPED_TRACE(h.director().getTotalTime());
        expectShape(p.sx, p.sy, p.y);
    }
    // Without the periodic flag nothing more happens.
    for (int i = 0; i < 15 * 60; ++i) {
        h.frame();
        ASSERT_TRUE(atRest()) << h.director().getTotalTime();
    }
}

TEST_F(JellyFixture, PeriodicWobbleComesEveryEightToTwelveSecondsUntilTapped) {
    engine::Random::seed(3);
    make(true);
    h.advance(1.5f);  // past the pop-in and the 1 s wobble
    // A wobble starts on the first frame off rest after half a second or more at rest.
    std::vector<double> starts;
    double restSince = 0;
    for (int i = 0; i < 40 * 60; ++i) {
        h.frame();
        double now = h.director().getTotalTime();
        if (atRest()) continue;
        if (now - restSince > 0.5) starts.push_back(now);
        restSince = now;
    }
    // A wait of N whole seconds and a wobble, again and again, from creation on.
    ASSERT_GE(starts.size(), 3u);
    const double n = starts[0];
    EXPECT_GE(n, 8);
    EXPECT_LE(n, 12.02);
    EXPECT_NEAR(n, std::round(n), 0.02);
    EXPECT_NEAR(starts[1] - starts[0], n + 0.38, 0.03);
    EXPECT_NEAR(starts[2] - starts[1], n + 0.38, 0.03);

    h.tap(450, 150);
    h.advance(1);
    EXPECT_EQ(calls, 1);
    for (int i = 0; i < 30 * 60; ++i) {
        h.frame();
        ASSERT_TRUE(atRest()) << h.director().getTotalTime();
    }
}

TEST_F(JellyFixture, SecondTapWithinAWobbleCallsTheHandlerOnceAfterItsOwnWobble) {
    make(false);
    h.advance(2);
    h.tap(450, 150);  // the item covers (300, 100)-(500, 220): anchored at its bottom-right
    h.advance(0.2f);
    EXPECT_EQ(calls, 0);
    h.tap(450, 150);
    h.advance(0.36f);  // 22 frames: just short of 0.38 s
    EXPECT_EQ(calls, 0);
    h.advance(2 * test::EngineHarness::kFrame);
    EXPECT_EQ(calls, 1);
    expectShape(1, 1, 60);  // back at rest, though the first wobble was cut short
    h.advance(2);
    EXPECT_EQ(calls, 1);
}

TEST_F(JellyFixture, TapIsOnTheItemsArea) {
    make(false);
    h.advance(2);
    h.tap(510, 150);
    h.advance(1);
    EXPECT_EQ(calls, 0);
}
