#include "game/parents/ParentalGate.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/Scale9Sprite.h"
#include "game/ParentGate.h"
#include "game/parents/GateButton.h"
#include "game/parents/GateLock.h"
#include "game/parents/ParentControlLayer.h"
#include "game/screens/BedtimeLayer.h"
#include "game/screens/MainLayer.h"
#include "game/text/LanguageDict.h"
#include "game/ui/PopWinUiManager.h"
#include "game/ui/UILayerManager.h"
#include "support/GameHarness.h"

using game::GateLock;
using game::ParentalGate;
using game::PopWinUiManager;
using game::UILayerManager;

namespace {

constexpr float kGrown = 0.6f;  // past the panel's 0.5 s growth
constexpr float kShrunk = 0.6f;

// A gate asking for `ways` whose success action counts its runs, shown and grown.
engine::Ptr<ParentalGate> showGate(test::GameHarness& h, std::array<int, 4> ways, int& passes,
                                   float wait = kGrown) {
    auto gate = ParentalGate::create();
    gate->ways = ways;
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
    h.advance(test::kPastTheLaunch + test::kEntrySeconds);
    return dynamic_cast<game::MainLayer*>(UILayerManager::instance().getRecentLayer());
}

}  // namespace

TEST(ParentalGate, AStrokeGoesOneWayOnlyWhenItTravelsMoreThan50PointsAndStraysLessThanHalfThat) {
    const struct {
        float dx, dy;
        int way;
    } cases[] = {
        {0, 51, 1},  {0, 50, 0},    {26, 50.5f, 0}, {29, 60, 1},  {30, 60, 0},  {-29, 60, 1},
        {0, -80, 2}, {39, -80, 2},  {-80, 0, 3},    {-80, 39, 3}, {80, 0, 4},   {80, -40, 0},
        {80, 80, 0}, {-70, -70, 0}, {0, 0, 0},      {10, 5, 0},   {400, 10, 4}, {-5, -300, 2},
    };
    for (const auto& c : cases) EXPECT_EQ(ParentalGate::wayOf(c.dx, c.dy, 50), c.way) << c.dx << ", " << c.dy;
}

TEST(ParentalGate, PassesOnlyTheFourAskedStrokesInTheirOrder) {
    const struct {
        std::array<int, 4> asked;
        std::vector<int> made;  // 0: a tap
        bool passes;
    } cases[] = {
        {{2, 3, 1, 4}, {2, 3, 1, 4}, true},  {{4, 4, 4, 4}, {4, 4, 4, 4}, true},
        {{2, 3, 1, 4}, {4, 1, 3, 2}, false}, {{2, 3, 1, 4}, {2, 3, 1, 3}, false},
        {{2, 3, 1, 4}, {2, 0, 3, 1}, false}, {{1, 2, 3, 4}, {0}, false},
        {{1, 2, 3, 4}, {3}, false},
    };
    test::GameHarness h;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "made " << c.made.size() << " strokes, first " << c.made[0]);
        GateLock::reset();
        int passes = 0;
        auto gate = showGate(h, c.asked, passes);
        for (int way : c.made) {
            if (way)
                test::swipeWay(h, way);
            else
                h.tap(512, 384);
            h.frame();
        }
        EXPECT_EQ(passes, c.passes ? 1 : 0);
        // A pass removes the gate at once; a miss lets its panel shrink first.
        EXPECT_EQ(gate->isRunning(), !c.passes);
        h.advance(kShrunk);
        EXPECT_FALSE(gate->isRunning());
        EXPECT_EQ(passes, c.passes ? 1 : 0);
        EXPECT_EQ(GateLock::isLocked(), !c.passes);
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
        GateLock::reset();
        int passes = 0;
        auto gate = showGate(h, {4, 4, 4, 1}, passes);
        for (int i = 0; i < 3; ++i) test::swipeWay(h, 4);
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

TEST(ParentalGate, AMissDuringTheGrowthDisarmsTheGateUntilItHasClosed) {
    test::GameHarness h;
    int passes = 0;
    auto gate = showGate(h, {4, 1, 3, 3}, passes, 0.1f);
    test::swipeWay(h, 4);
    test::swipeWay(h, 2);  // the miss, before the panel has grown
    EXPECT_TRUE(gate->disarmed);
    test::swipeWay(h, 1);
    test::swipeWay(h, 3);
    test::swipeWay(h, 3);
    EXPECT_TRUE(gate->isRunning());
    h.advance(1.1f);
    EXPECT_FALSE(gate->isRunning());
    EXPECT_EQ(passes, 0);
}

TEST(ParentalGate, MeasuresInWindowPointsWhateverTheScreenSize) {
    // Twice the design size: a 60-point stroke is 30 design points and still counts.
    test::GameHarness h({2048, 1536});
    int passes = 0;
    showGate(h, {1, 1, 1, 1}, passes);
    for (int i = 0; i < 4; ++i) test::swipe(h, 0, 60);
    EXPECT_EQ(passes, 1);
    showGate(h, {1, 1, 1, 1}, passes);
    test::swipe(h, 0, 40);
    EXPECT_EQ(passes, 1);
}

TEST(ParentalGate, AsksInWordsForItsFourStrokesBesideTheFinger) {
    const struct {
        const char* language;
        std::array<int, 4> ways;
        const char* prompt;
    } cases[] = {
        {"3",
         {2, 3, 1, 4},
         "To show you are a grown-up:\nSlide a finger down, then left,\nthen up, then right."},
        {"2", {4, 4, 2, 1}, "為了證明你是大人：\n請用一根手指先向右滑，再向右滑，\n然後向下滑，最後向上滑。"},
        {"1", {1, 3, 4, 2}, "为了证明你是大人：\n请用一根手指先向上滑，再向左滑，\n然后向右滑，最后向下滑。"},
    };
    test::GameHarness h;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        game::LanguageDict::load(c.language, {});
        EXPECT_EQ(game::LanguageDict::gatePrompt(c.ways), c.prompt);
        // The strokes are drawn when the gate is made, and the prompt with them.
        auto gate = ParentalGate::create();
        EXPECT_EQ(gate->getType(), game::PopWinDomain_type::PopWinType_noticeDialog);
        EXPECT_EQ(gate->getTag(), "parentControl");
        Prompt p = promptOf(*gate);
        ASSERT_TRUE(p.box && p.text && p.finger);
        EXPECT_EQ(p.text->getString(), game::LanguageDict::gatePrompt(gate->ways));
        EXPECT_EQ(p.text->getSystemFontName(), "Arial-BoldMT");
        EXPECT_FLOAT_EQ(p.text->getSystemFontSize(), 40);
        EXPECT_EQ(p.text->getTextColor(), (engine::Color4B{255, 255, 255, 255}));

        // The box grows around the text; text and finger sit in its middle, and the whole fits the
        // design width.
        const engine::Size text = p.text->getContentSize();
        const float middle = p.box->getContentSize().height / 2;
        EXPECT_EQ(p.box->getContentSize(), (engine::Size{text.width + 180, text.height + 90}));
        EXPECT_LT(p.box->getContentSize().width, 1024);
        EXPECT_EQ(p.text->getPosition(), (engine::Vec2{50, middle}));
        EXPECT_EQ(p.finger->getPosition(), (engine::Vec2{50 + text.width + 5, middle}));
    }
}

TEST(ParentalGate, DrawsEachOfThe256SequencesOfStrokes) {
    test::GameHarness h;
    std::set<std::array<int, 4>> drawn;
    for (int i = 0; i < 4000; ++i) drawn.insert(ParentalGate::create()->ways);
    EXPECT_EQ(drawn.size(), 256u);
    for (const auto& ways : drawn)
        for (int way : ways) EXPECT_TRUE(way >= 1 && way <= 4);
}

TEST(ParentalGate, AfterAMissNoGateOpensFor5SecondsDoublingUpTo60AndAPassOrTenQuietMinutesForget) {
    test::GameHarness h;
    int passes = 0;
    auto missOnce = [&] {
        ASSERT_TRUE(ParentalGate::present([&passes] { ++passes; }));
        h.advance(kGrown);
        h.tap(512, 384);
        h.advance(kShrunk);
        ASSERT_EQ(game::ParentalGate::showing(), nullptr);
    };
    // How long the gates stay shut after each miss, counted from the tap.
    for (float wait : {5.f, 10.f, 20.f, 40.f, 60.f, 60.f}) {
        SCOPED_TRACE(wait);
        missOnce();
        h.advance(wait - kShrunk - 0.1f);
        EXPECT_TRUE(GateLock::isLocked());
        EXPECT_FALSE(ParentalGate::present());
        EXPECT_EQ(game::ParentalGate::showing(), nullptr);
        h.advance(0.2f);
        EXPECT_FALSE(GateLock::isLocked());
    }
    // A pass forgets the misses.
    ASSERT_TRUE(ParentalGate::present([&passes] { ++passes; }));
    h.advance(kGrown);
    test::answer(h, *game::ParentalGate::showing());
    EXPECT_EQ(passes, 1);
    missOnce();
    h.advance(4.8f);
    EXPECT_FALSE(GateLock::isLocked());

    // So do ten minutes without a try: the next miss shuts them for 5 s again.
    missOnce();
    h.advance(10 - kShrunk);
    missOnce();
    h.advance(600);
    missOnce();
    h.advance(4.8f);
    EXPECT_FALSE(GateLock::isLocked());
}

TEST(ParentalGate, TheParentsButtonOpensTheGateOnlyWhenHeldForASecondAfterTheEntry) {
    test::GameHarness h;
    ASSERT_TRUE(h.boot());
    // Just after the launch has handed over: the home page's entry runs.
    game::MainLayer* home = nullptr;
    for (int frames = 0; !home && frames < 600; ++frames) {
        h.frame();
        home = dynamic_cast<game::MainLayer*>(UILayerManager::instance().getRecentLayer());
    }
    ASSERT_NE(home, nullptr);
    game::GateButton* door = home->parentButton;
    ASSERT_NE(door, nullptr);
    const engine::Vec2 at = test::centreOf(*door);
    EXPECT_EQ(door->getPosition(), (engine::Vec2{69, 123}));

    // During the entry a hold does not take.
    EXPECT_TRUE(home->isEntering());
    h.touchDown(at.x, at.y);
    h.advance(0.5f);
    EXPECT_EQ(door->dotsShown(), 0);
    h.touchUp(at.x, at.y);
    h.advance(2);
    ASSERT_FALSE(home->isEntering());

    // Taps, however many, never open it.
    for (int i = 0; i < 20; ++i) {
        h.tap(at.x, at.y);
        h.advance(0.1f);
    }
    EXPECT_EQ(game::ParentalGate::showing(), nullptr);
    // A hold lifted early lets go: the ring empties and nothing opens.
    h.touchDown(at.x, at.y);
    h.advance(0.5f);
    EXPECT_NEAR(door->dotsShown(), game::GateButton::kDots / 2, 1);
    h.touchUp(at.x, at.y);
    h.frame();
    EXPECT_EQ(door->dotsShown(), 0);
    // A hold that slides off the button lets go too.
    h.touchDown(at.x, at.y);
    h.advance(0.5f);
    h.touchMove(at.x + 200, at.y - 200);
    h.advance(1);
    h.touchUp(at.x + 200, at.y - 200);
    EXPECT_EQ(game::ParentalGate::showing(), nullptr);
    EXPECT_FALSE(h.logged("MainLayer:clickBtnParent"));

    // A whole second: the gate, above the stack and not on it.
    test::holdDoor(h, at);
    EXPECT_TRUE(h.logged("MainLayer:clickBtnParent"));
    h.advance(kGrown);
    ParentalGate* gate = game::ParentalGate::showing();
    ASSERT_NE(gate, nullptr);
    EXPECT_EQ(gate->getParent(), h.scene());
    EXPECT_EQ(gate->getLocalZOrder(), 9999);
    EXPECT_EQ(gate->getOpacity(), 150);
    EXPECT_FALSE(UILayerManager::instance().isHaveTargetLayer(gate));
}

TEST(ParentalGate, FromTheHomeScreenAMissShowsTheSleepingLockAndTheAskedStrokesOpenTheParentsArea) {
    test::GameHarness h;
    game::MainLayer* home = bootToGatedHome(h);
    ASSERT_NE(home, nullptr);
    game::GateButton* door = home->parentButton;
    test::holdDoor(h, test::centreOf(*door));
    h.advance(kGrown);
    ASSERT_NE(game::ParentalGate::showing(), nullptr);

    // A tap on the start button beneath is a miss: the gate goes and the home screen saw nothing.
    engine::Vec2 start = startButton(*home);
    ASSERT_GT(start.y, 0);
    h.tap(start.x, start.y);
    h.advance(kShrunk);
    EXPECT_EQ(game::ParentalGate::showing(), nullptr);
    EXPECT_FALSE(h.logged("MainLayer:clickBtnStart"));
    EXPECT_EQ(UILayerManager::instance().getRecentLayer(), home);

    // For 5 s the button sleeps and a hold opens nothing; then it wakes.
    EXPECT_TRUE(door->isAsleep());
    test::holdDoor(h, test::centreOf(*door));
    h.advance(kGrown);
    EXPECT_EQ(game::ParentalGate::showing(), nullptr);
    h.advance(5);
    EXPECT_FALSE(door->isAsleep());

    test::holdDoor(h, test::centreOf(*door));
    h.advance(kGrown);
    ParentalGate* gate = game::ParentalGate::showing();
    ASSERT_NE(gate, nullptr);
    engine::Ptr<game::MainLayer> keptHome(home);
    test::answer(h, *gate);
    EXPECT_EQ(game::ParentalGate::showing(), nullptr);
    const auto& layers = UILayerManager::instance().getLayerList();
    ASSERT_EQ(layers.size(), 1u);
    EXPECT_NE(dynamic_cast<game::ParentControlLayer*>(layers[0].get()), nullptr);
    EXPECT_FALSE(keptHome->isRunning());
    EXPECT_EQ(keptHome->getParent(), nullptr);
}

// A grown-up who reads the prompt gets through either door at the first try, hold and strokes and the
// panel's growth together well under 5 s, in every language.
TEST(ParentalGate, AGrownUpPassesEitherDoorAtTheFirstTryInUnderFiveSeconds) {
    for (const char* language : {"1", "2", "3"})
        for (bool night : {false, true}) {
            SCOPED_TRACE(std::string(language) + (night ? " night" : " home"));
            test::GameHarness h;
            h.native().setAnswer("getLanguage", language);
            game::MainLayer* home = bootToGatedHome(h);
            ASSERT_NE(home, nullptr);
            if (night) {
                game::BedtimeLayer::begin();
                h.advance(game::BedtimeLayer::kNightSeconds + 0.1f);
            }
            auto* bedtime = dynamic_cast<game::BedtimeLayer*>(h.scene()->getChildByName("BedtimeLayer"));
            game::GateButton* door = night ? bedtime->lockButton : home->parentButton;
            ASSERT_NE(door, nullptr);
            const double start = h.director().getTotalTime();
            test::passThrough(h, *door);
            EXPECT_TRUE(h.logged("ParentalGate: passed"));
            EXPECT_FALSE(h.logged("ParentalGate: missed"));
            EXPECT_LT(h.director().getTotalTime() - start, 5);
            if (night)
                EXPECT_NE(bedtime->goOnButton, nullptr);
            else
                EXPECT_EQ(UILayerManager::instance().getRecentLayer()->getName(), "ParentControlLayer");
        }
}
