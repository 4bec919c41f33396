#include "game/parents/ParentalGate.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/Scale9Sprite.h"
#include "game/ParentGate.h"
#include "game/parents/ParentControlLayer.h"
#include "game/screens/MainLayer.h"
#include "game/text/LanguageDict.h"
#include "game/ui/PopWinUiManager.h"
#include "game/ui/UILayerManager.h"
#include "support/GameHarness.h"

using game::ParentalGate;
using game::PopWinUiManager;
using game::UILayerManager;

namespace {

constexpr float kGrown = 0.6f;  // past the panel's 0.5 s growth
constexpr float kShrunk = 0.6f;

// A gate asking for direction `n` whose success action counts its runs, shown and grown.
engine::Ptr<ParentalGate> showGate(test::GameHarness& h, int n, int& passes, float wait = kGrown) {
    auto gate = ParentalGate::create();
    gate->n = n;
    gate->getInParentControlLayer = [&passes] { ++passes; };
    EXPECT_TRUE(PopWinUiManager::getInstance().popWin(gate));
    h.advance(wait);
    return gate;
}

// The prompt box on the panel, and the label and finger in it.
struct Prompt {
    engine::Scale9Sprite* box = nullptr;
    engine::Label* text = nullptr;
    engine::Sprite* finger = nullptr;
};
Prompt promptOf(ParentalGate& gate) {
    Prompt p;
    for (auto& child : gate.popwinBg->getChildren())
        if (auto* box = dynamic_cast<engine::Scale9Sprite*>(child.get())) p.box = box;
    if (!p.box) return p;
    for (auto& child : p.box->getChildren()) {
        if (auto* text = dynamic_cast<engine::Label*>(child.get())) p.text = text;
        if (auto* finger = dynamic_cast<engine::Sprite*>(child.get())) p.finger = finger;
    }
    return p;
}

engine::Vec2 parentsButton(game::MainLayer& home) {
    return home.topMenu->getChildren()[0]->convertToWorldSpace({});
}

engine::Vec2 startButton(game::MainLayer& home) {
    for (auto& child : home.getMid()->getChildren())
        if (auto* menu = dynamic_cast<engine::Menu*>(child.get()))
            if (engine::Node* start = menu->getChildByName("MenuItem")) {
                engine::Size s = start->getContentSize();
                return start->convertToWorldSpace({s.width / 2, s.height / 2});
            }
    return {};
}

game::MainLayer* bootToGatedHome(test::GameHarness& h) {
    if (!h.boot()) return nullptr;
    h.advance(test::kPastTheLaunch);
    return dynamic_cast<game::MainLayer*>(UILayerManager::instance().getRecentLayer());
}

}  // namespace

TEST(ParentalGate, PassesOnlyASwipeOfMoreThan50PointsTheAskedWayAndLessThan100Across) {
    const struct {
        int n;
        float dx, dy;
        bool passes;
    } cases[] = {
        {1, 99, 60, true},    {1, 100, 60, false}, {1, -99, 60, true}, {1, 0, 50, false},
        {1, 0, 51, true},     {1, 0, -80, false},  {2, 0, -51, true},  {2, -99, -60, true},
        {2, 100, -60, false}, {2, 0, 80, false},   {3, -51, 0, true},  {3, -80, -99, true},
        {3, -80, 100, false}, {3, 80, 0, false},   {4, 80, -80, true}, {4, 51, 99, true},
        {4, 50, 0, false},    {4, -80, 0, false},  {4, 0, 0, false},
    };
    test::GameHarness h;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "n " << c.n << " by " << c.dx << ", " << c.dy);
        int passes = 0;
        auto gate = showGate(h, c.n, passes);
        test::swipe(h, c.dx, c.dy);
        EXPECT_EQ(passes, c.passes ? 1 : 0);
        // A pass removes the gate at once; a miss lets its panel shrink first.
        EXPECT_EQ(gate->isRunning(), !c.passes);
        h.advance(kShrunk);
        EXPECT_FALSE(gate->isRunning());
        EXPECT_EQ(test::openGate(), nullptr);
        EXPECT_EQ(passes, c.passes ? 1 : 0);
    }
}

TEST(ParentalGate, JudgesACancelledTouchWhereTheFingerWasLastSeen) {
    const struct {
        float moved;
        bool passes;
    } cases[] = {{70, true}, {30, false}};
    test::GameHarness h;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.moved);
        int passes = 0;
        auto gate = showGate(h, 1, passes);
        h.touchDown(512, 384);
        h.frame();
        h.touchMove(512, 384 + c.moved);
        h.frame();
        h.touchCancel();
        EXPECT_EQ(passes, c.passes ? 1 : 0);
        h.advance(kShrunk);
        EXPECT_FALSE(gate->isRunning());
    }
}

TEST(ParentalGate, FourQuickSwipesDuringTheGrowthNeverPassWhateverTheAskedWay) {
    test::GameHarness h;
    const engine::Vec2 c{512, 384};
    const engine::Vec2 ways[] = {{0, 80}, {0, -80}, {-80, 0}, {80, 0}};
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        int passes = 0;
        auto gate = showGate(h, n, passes, 0);
        // The three other ways first, the asked one last: the order that used to get through.
        for (int k = 1; k <= 4; ++k) {
            const engine::Vec2 w = ways[(n + k - 1) % 4];
            h.drag(c.x, c.y, c.x + w.x, c.y + w.y, 0.05f);
        }
        EXPECT_TRUE(gate->disarmed);
        // The close waits for the end of the growth, then the panel shrinks away.
        EXPECT_TRUE(gate->isRunning());
        h.advance(1.1f);
        EXPECT_FALSE(gate->isRunning());
        EXPECT_EQ(passes, 0);
    }
}

TEST(ParentalGate, DuringTheGrowthTheAskedSwipePassesAndAMissDisarmsTheGate) {
    test::GameHarness h;
    int passes = 0;
    auto gate = showGate(h, 4, passes, 0.2f);
    test::swipe(h, 80, 0);  // ends 0.3 s after the gate was shown
    EXPECT_EQ(passes, 1);
    EXPECT_FALSE(gate->isRunning());

    gate = showGate(h, 4, passes, 0.2f);
    test::swipe(h, -80, 0);
    EXPECT_TRUE(gate->isRunning());
    test::swipe(h, 80, 0);  // the asked way, too late
    EXPECT_EQ(passes, 1);
    h.advance(0.15f);  // the growth ends: the panel starts to shrink
    EXPECT_TRUE(gate->isRunning());
    h.advance(0.6f);
    EXPECT_FALSE(gate->isRunning());
    EXPECT_EQ(passes, 1);
}

TEST(ParentalGate, MeasuresInWindowPointsWhateverTheScreenSize) {
    // Twice the design size: a 60-point swipe is 30 design points and still passes.
    test::GameHarness h({2048, 1536});
    int passes = 0;
    showGate(h, 1, passes);
    test::swipe(h, 0, 60);
    EXPECT_EQ(passes, 1);
    showGate(h, 1, passes);
    test::swipe(h, 0, 40);
    EXPECT_EQ(passes, 1);
}

TEST(ParentalGate, AsksInWordsForItsDirectionBesideTheFinger) {
    const struct {
        const char* language;
        int n;
        const char* prompt;
    } cases[] = {
        {"3", 4, "For confirm you are the parents\nSlide a finger to the right"},
        {"2", 2, "為了確認你是家長\n請用一根手指向下滑動"},
        {"1", 1, "为了确认你是家长\n请用一根手指向上滑动"},
    };
    test::GameHarness h;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        game::LanguageDict::load(c.language, {});
        // The direction is drawn when the gate is made, and the prompt with it.
        engine::Ptr<ParentalGate> gate;
        for (int tries = 0; tries < 200 && (!gate || gate->n != c.n); ++tries) gate = ParentalGate::create();
        ASSERT_EQ(gate->n, c.n);
        EXPECT_EQ(gate->getType(), game::PopWinDomain_type::PopWinType_noticeDialog);
        EXPECT_EQ(gate->getTag(), "parentControl");
        Prompt p = promptOf(*gate);
        ASSERT_TRUE(p.box && p.text && p.finger);
        EXPECT_EQ(p.text->getString(), c.prompt);
        EXPECT_EQ(p.text->getSystemFontName(), "Arial-BoldMT");
        EXPECT_FLOAT_EQ(p.text->getSystemFontSize(), 40);
        EXPECT_EQ(p.text->getTextColor(), (engine::Color4B{255, 255, 255, 255}));

        // The box grows around the text; text and finger sit at half the picture's own height.
        const engine::Size text = p.text->getContentSize();
        const float middle = p.box->getOriginalSize().height / 2;
        EXPECT_EQ(p.box->getContentSize(), (engine::Size{text.width + 180, text.height + 90}));
        EXPECT_EQ(p.box->getPosition(), (engine::Vec2{0, 0}));
        EXPECT_EQ(p.text->getAnchorPoint(), (engine::Vec2{0, 0.5f}));
        EXPECT_EQ(p.text->getPosition(), (engine::Vec2{50, middle}));
        EXPECT_EQ(p.finger->getAnchorPoint(), (engine::Vec2{0, 0.5f}));
        EXPECT_EQ(p.finger->getPosition(), (engine::Vec2{50 + text.width + 5, middle}));
    }
}

TEST(ParentalGate, DrawsEachGatesDirectionFromOneToFour) {
    test::GameHarness h;
    std::set<int> drawn;
    for (int i = 0; i < 200; ++i) drawn.insert(ParentalGate::create()->n);
    EXPECT_EQ(drawn, (std::set<int>{1, 2, 3, 4}));
}

TEST(ParentalGate, FromTheHomeScreenATapClosesItAndTheAskedSwipeOpensTheParentsArea) {
    test::GameHarness h;
    game::MainLayer* home = bootToGatedHome(h);
    ASSERT_NE(home, nullptr);
    engine::Vec2 button = parentsButton(*home);
    h.tap(button.x, button.y);
    h.advance(kGrown);
    ParentalGate* gate = test::openGate();
    ASSERT_NE(gate, nullptr);
    EXPECT_EQ(gate->getParent(), h.scene());
    EXPECT_EQ(gate->getLocalZOrder(), 9999);
    EXPECT_EQ(gate->getOpacity(), 150);
    EXPECT_FALSE(UILayerManager::instance().isHaveTargetLayer(gate));

    // A tap on the start button beneath is a miss: the gate goes and the home screen saw nothing.
    engine::Vec2 start = startButton(*home);
    ASSERT_GT(start.y, 0);
    h.tap(start.x, start.y);
    h.advance(kShrunk);
    EXPECT_EQ(test::openGate(), nullptr);
    EXPECT_FALSE(h.logged("MainLayer:clickBtnStart"));
    EXPECT_EQ(UILayerManager::instance().getRecentLayer(), home);

    h.tap(button.x, button.y);
    h.advance(kGrown);
    gate = test::openGate();
    ASSERT_NE(gate, nullptr);
    engine::Ptr<game::MainLayer> keptHome(home);
    test::swipeAsked(h, gate->n);
    EXPECT_EQ(test::openGate(), nullptr);
    const auto& layers = UILayerManager::instance().getLayerList();
    ASSERT_EQ(layers.size(), 1u);
    EXPECT_NE(dynamic_cast<game::ParentControlLayer*>(layers[0].get()), nullptr);
    EXPECT_FALSE(keptHome->isRunning());
    EXPECT_EQ(keptHome->getParent(), nullptr);
}
