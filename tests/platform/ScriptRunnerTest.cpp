#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>

#include "engine/base/Log.h"
#include "engine/nodes/Layer.h"
#include "platform/script/ScriptParser.h"
#include "platform/script/ScriptRunner.h"
#include "support/SdlHarness.h"

using namespace engine;
using platform::ScriptParser;
using platform::ScriptRunner;

namespace {

// The program around the runner, recorded.
struct Hooks : platform::ScriptHooks {
    explicit Hooks(test::SdlHarness& h) : h(h) {}
    void didEnterBackground() override { events.push_back("background"); }
    void willEnterForeground() override { events.push_back("foreground"); }
    void nativeMessage(const std::string& json) override {
        events.push_back("native " + json);
        // Stands for the exit confirmation's OK asking the native layer to end the app.
        if (json == R"({"fun":"exit"})") Director::getInstance().end();
    }
    bool shot(const std::string& path) override {
        Director::getInstance().drawScene();
        return h.backend().savePng(path);
    }
    std::string topLayerName() override { return top; }
    std::vector<std::string> takeBridgeCalls() override { return std::exchange(calls, {}); }
    std::vector<std::string> takeSounds() override {
        std::vector<std::string> sounds;
        for (auto& c : h.audio().calls())
            if (c.what == "playEffect" || c.what == "playMusic") sounds.push_back(c.path);
        h.audio().clearCalls();
        return sounds;
    }
    std::vector<Vec2> gateStrokes() override { return strokes; }

    test::SdlHarness& h;
    std::vector<std::string> events, calls;
    std::vector<Vec2> strokes;
    std::string top = "MainLayer";
};

class ScriptRunnerTest : public ::testing::Test {
  protected:
    ScriptRunnerTest() {
        // A red square that turns green when touched, and a touch log.
        square = LayerColor::create({255, 0, 0, 255}, 100, 100);
        square->setPosition({50, 50});
        h.scene()->addChild(square);
        auto listener = EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [this](const Touch& t) {
            Log::print("down ", t.getLocation().x, " ", t.getLocation().y);
            return true;
        };
        listener->onTouchMoved = [this](const Touch&) { ++moves; };
        listener->onTouchEnded = [this](const Touch& t) {
            Log::print("up ", t.getLocation().x, " ", t.getLocation().y);
            square->setColor({0, 255, 0});
        };
        square->addEventListener(listener);
    }

    ScriptRunner::Outcome run(const std::string& script, std::string shots = {}) {
        auto parsed = ScriptParser::parse(script);
        EXPECT_EQ(parsed.error, "");
        ScriptRunner runner(hooks, std::move(shots));
        return runner.run(parsed.lines);
    }

    test::SdlHarness h;
    Hooks hooks{h};
    Ptr<LayerColor> square;
    int moves = 0;
};

TEST_F(ScriptRunnerTest, ShotsArePngsOfWhatIsShowingThen) {
    auto folder = h.folder() / "shots";
    auto outcome = run("shot before\ntap 100 100\nshot after.png\n", folder.string());
    ASSERT_TRUE(outcome.ok) << outcome.message;
    for (auto [name, green] : {std::pair{"before.png", false}, std::pair{"after.png", true}}) {
        SDL_Surface* png = IMG_Load((folder / name).c_str());
        ASSERT_TRUE(png) << name;
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_ARGB8888, 0);
        // (100, 100) in points is row 256 - 100 from the top.
        uint32_t pixel = static_cast<uint32_t*>(argb->pixels)[(256 - 100) * argb->pitch / 4 + 100];
        EXPECT_EQ(pixel, green ? 0xFF00FF00u : 0xFFFF0000u) << name;
        EXPECT_EQ(static_cast<uint32_t*>(argb->pixels)[0], 0xFF000000u);
        SDL_FreeSurface(argb);
        SDL_FreeSurface(png);
    }
}

TEST_F(ScriptRunnerTest, InputAndTimeReachTheEngine) {
    auto outcome = run(R"(
wait 1.5
drag 60 60 140 140 0.5
hold 70 80 2
background
foreground
native {"a":1}
expect-log down 60 60
expect-log up 140 140
expect-log up 70 80
)");
    ASSERT_TRUE(outcome.ok) << outcome.message;
    EXPECT_NEAR(Director::getInstance().getTotalTime(), 1.5 + 0.5 + 2, 1e-3);
    EXPECT_EQ(moves, 30);
    EXPECT_EQ(hooks.events, (std::vector<std::string>{"background", "foreground", "native {\"a\":1}"}));
}

// Each stroke the gate asks for from the window's middle (128, 128), 80 points its way over three
// frames, 0.2 s apart.
TEST_F(ScriptRunnerTest, AnswerGateMakesTheAskedStrokes) {
    hooks.strokes = {{1, 0}, {0, -1}, {-1, 0}};
    auto outcome = run(R"(
answer-gate
expect-log down 128 128
expect-log up 208 128
expect-log up 128 48
expect-log up 48 128
)");
    ASSERT_TRUE(outcome.ok) << outcome.message;
    EXPECT_NEAR(Director::getInstance().getTotalTime(), 3 * 0.05 + 2 * 0.2, 1e-3);
    EXPECT_EQ(moves, 9);
}

TEST_F(ScriptRunnerTest, ChecksSeeWhatHappenedSinceTheirPreviousGroup) {
    h.backend().getAudio().playEffect("/res/sound/bark.mp3", false);
    hooks.calls = {"showBanner"};
    auto outcome = run(R"(
log first
expect-log first
expect-sound bark.mp3
expect-call showBanner
expect-top MainLayer
log second
expect-no-log first
expect-no-sound bark.mp3
expect-no-call showBanner
expect-log second
)");
    EXPECT_TRUE(outcome.ok) << outcome.message;
}

// A window run's log file keeps its lines while a script runs, and its sink again afterwards.
TEST_F(ScriptRunnerTest, TheSinkTheRunFoundStillGetsEveryLineAndComesBack) {
    std::vector<std::string> outer;
    auto before = Log::setSink([&outer](std::string_view line) { outer.emplace_back(line); });
    EXPECT_TRUE(run("log during\nexpect-log during\n").ok);
    Log::line("after");
    EXPECT_EQ(outer, (std::vector<std::string>{"during", "after"}));
    Log::setSink(std::move(before));
}

TEST_F(ScriptRunnerTest, FailingCheckNamesItsLine) {
    struct Case {
        const char* script;
        const char* message;
    } cases[] = {
        {"wait 1\n\nexpect-top Other", "line 3: expect-top Other: the top layer is 'MainLayer'"},
        {"tap 1 1\nexpect-log up 100", "line 2: expect-log up 100: no such log line"},
        {"log oops\nexpect-no-log oops", "line 2: expect-no-log oops: it was logged"},
        {"expect-sound ark.mp3", "line 1: expect-sound ark.mp3: not started"},
        {"expect-call rateUs\nlog never reached", "line 1: expect-call rateUs: no such bridge call"},
        {"wait 1\nanswer-gate\nlog never reached", "line 2: answer-gate: no parental gate waits for strokes"},
    };
    for (auto& c : cases) {
        h.backend().getAudio().playEffect("/res/bark.mp3", false);
        auto outcome = run(c.script);
        EXPECT_FALSE(outcome.ok) << c.script;
        EXPECT_EQ(outcome.message, c.message);
    }
}

TEST_F(ScriptRunnerTest, RunStopsWhereTheGameEnds) {
    EXPECT_TRUE(run("wait 1\nnative {\"fun\":\"exit\"}").ok);
    Director::getInstance().reset();
    auto outcome = run("native {\"fun\":\"exit\"}\nexpect-log never logged\nwait 1");
    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(outcome.message, "line 1: the game ended here; the lines after it were not run");
    // What happened up to the end can still be checked.
    Director::getInstance().reset();
    outcome = run("native {\"fun\":\"exit\"}\nexpect-log never logged");
    EXPECT_EQ(outcome.message, "line 2: expect-log never logged: no such log line");
}

TEST_F(ScriptRunnerTest, AShotsFolderThatCannotBeMadeStopsTheRunBeforeItStarts) {
    std::ofstream(h.folder() / "file") << "x";
    auto outcome = run("log never", (h.folder() / "file" / "shots").string());
    EXPECT_FALSE(outcome.ok);
    EXPECT_TRUE(outcome.noShotsFolder);
    EXPECT_NE(outcome.message.find("cannot make the shots folder"), std::string::npos) << outcome.message;
}

TEST_F(ScriptRunnerTest, ShotWithoutAFolderIsSkipped) {
    auto outcome = run("shot nowhere\nexpect-log shot nowhere skipped");
    EXPECT_TRUE(outcome.ok) << outcome.message;
}

}  // namespace
