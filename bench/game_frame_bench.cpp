// Whole frames of the real game, booted as the harness boots it and drawn offscreen at 1024 x 768 by SDL's
// software renderer (the window's drawing code):
// - steady frames, a tick of 1/60 s and then the drawing, on the screens that show the most, also drawn
//   the plain way (every picture blended, nothing skipped) to show what opaque drawing saves, and the
//   rooms with every skew drawn exactly (as triangles) to show what drawing faint skews as copies
//   saves; the parlour's tick alone, to tell the game's logic from drawing;
// - the frames that build a screen (the logo to home, start to the choose screen, the choose screen to
//   the parlour, the start of the transition bar, the bar to each room), after the reading ahead the
//   game does before them.
// A present is not measured here: an offscreen canvas shows nothing, and the window's is the frame
// monitor's (`--frame-stats`) to measure. The goals: a steady frame within half the 16.7 ms budget, a
// screen-building frame within the whole budget and its tick within 3 ms, the transition bar's
// drawing within 2 ms, the parlour within 0.60 of its time with exact skews, a tick under 1 ms.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "RunTimes.h"
#include "engine/Preloader.h"
#include "game/rooms/AreaLayer.h"
#include "game/rooms/FuncListNode.h"
#include "game/ui/ResManager.h"
#include "support/SdlGame.h"
#include "support/SdlGameScreens.h"

namespace {

constexpr double kBudgetMs = 1000.0 / 60;

using test::SdlGame;
using test::SdlGameScreen;
using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Each iteration is one frame; a screen that has run its course is set up again, untimed.
void frames(benchmark::State& state, const SdlGameScreen& screen, bool draw, bool shortcuts,
            float skewTolerance = engine::SdlRenderer::kSkewTolerance) {
    std::unique_ptr<SdlGame> game;
    int left = 0;
    double drawMs = 0;  // the drawing alone, summed over the frames
    for (auto _ : state) {
        if (left == 0) {
            game.reset();
            game = std::make_unique<SdlGame>(shortcuts);
            if (!game->booted()) return state.SkipWithError("the game did not boot");
            game->backend().renderer().setSkewTolerance(skewTolerance);
            screen.reach(*game);
            // Text and anything else first drawn is made before the timing starts.
            game->draw();
            left = int(screen.lasts / test::EngineHarness::kFrame);
        }
        auto start = Clock::now();
        game->h.frame();
        const auto drawn = Clock::now();
        if (draw) game->draw();
        state.SetIterationTime(secondsSince(start));
        drawMs += 1000 * secondsSince(drawn);
        --left;
    }
    state.counters["draw_ms"] = benchmark::Counter(drawMs, benchmark::Counter::kAvgIterations);
}

void Frame(benchmark::State& state, const SdlGameScreen& screen) {
    frames(state, screen, true, true);
}
void PlainFrame(benchmark::State& state, const SdlGameScreen& screen) {
    frames(state, screen, true, false);
}
void ExactSkewFrame(benchmark::State& state, const SdlGameScreen& screen) {
    frames(state, screen, true, true, 0);
}
void Tick(benchmark::State& state, const SdlGameScreen& screen) {
    frames(state, screen, false, true);
}

// A screen being built: how the game gets to just before it (untimed, its reading ahead done), what
// then builds it (input, or nothing for a timer), and how many frames from there take in the first
// that shows it. Each iteration's time is the slowest of those frames, input included.
struct Build {
    float startAt;
    void (*reach)(SdlGame&);
    void (*act)(SdlGame&);
    int frames;
};

void nothing(SdlGame&) {}

void toRoomThroughTheBar(SdlGame& g, const char* from, void (game::FuncListNode::*click)()) {
    (g.enter(from).mFuncListNode->*click)();
    g.h.advance(1);
    g.h.settlePreloads();
    g.h.advance(1.6f);  // to just before the bar's end
}

const Build kLogoToHome{0,
                        [](SdlGame& g) {
                            g.h.advance(1);
                            g.h.settlePreloads();
                            g.h.advance(test::kPastTheLaunch - 1.2f);
                        },
                        nothing, 24};
const Build kStartToChoose{test::kPastTheLaunch,
                           [](SdlGame& g) {
                               g.h.settlePreloads();
                               g.h.touchDown(512, 174);
                               g.h.frame();
                           },
                           [](SdlGame& g) { g.h.touchUp(512, 174); }, 3};
const Build kChooseToParlour{test::kPastTheLaunch,
                             [](SdlGame& g) {
                                 g.h.tap(512, 174);
                                 g.h.advance(1);
                                 g.h.settlePreloads();
                                 g.h.touchDown(512, 500);
                                 g.h.frame();
                             },
                             [](SdlGame& g) { g.h.touchUp(512, 500); }, 3};
// The parlour's list, for the click that starts the bar.
game::FuncListNode* barList = nullptr;
const Build kBarStart{test::kPastTheLaunch,
                      [](SdlGame& g) {
                          // Read ahead first, as the choose screen does for the parlour.
                          game::ResManager::getInstance().preloadScreen(game::E_AREA_TYPE::PARLOUR_ROOM);
                          g.h.settlePreloads();
                          barList = g.enter(game::E_AREA_TYPE::PARLOUR_ROOM).mFuncListNode;
                          g.h.settlePreloads();
                          // The parlour shows for a while before the list can be reached (a child
                          // unfolds it first, for half a second), so its frames before are drawn.
                          for (int i = 0; i < 3; ++i) {
                              g.h.frame();
                              g.draw();
                          }
                      },
                      [](SdlGame&) { barList->clickBathRoom(); }, 12};
const Build kBarToBathroom{test::kPastTheLaunch,
                           [](SdlGame& g) {
                               toRoomThroughTheBar(g, game::E_AREA_TYPE::PARLOUR_ROOM,
                                                   &game::FuncListNode::clickBathRoom);
                           },
                           nothing, 24};
const Build kBarToYard{test::kPastTheLaunch,
                       [](SdlGame& g) {
                           toRoomThroughTheBar(g, game::E_AREA_TYPE::PARLOUR_ROOM,
                                               &game::FuncListNode::clickYardRoom);
                       },
                       nothing, 24};
const Build kBarToParlour{test::kPastTheLaunch,
                          [](SdlGame& g) {
                              toRoomThroughTheBar(g, game::E_AREA_TYPE::BATH_ROOM,
                                                  &game::FuncListNode::clickParlourRoom);
                          },
                          nothing, 24};

void Building(benchmark::State& state, const Build& build) {
    // Of each iteration's frames, the slowest tick (input included) and the slowest drawing, summed.
    double tickMs = 0, drawMs = 0;
    for (auto _ : state) {
        SdlGame game(true, build.startAt);
        if (!game.booted()) return state.SkipWithError("the game did not boot");
        build.reach(game);
        game.draw();
        double slowest = 0, slowestTick = 0, slowestDraw = 0;
        for (int i = 0; i < build.frames; ++i) {
            auto start = Clock::now();
            if (i == 0) build.act(game);
            game.h.frame();
            const auto drawn = Clock::now();
            game.draw();
            slowest = std::max(slowest, secondsSince(start));
            slowestTick = std::max(slowestTick, std::chrono::duration<double>(drawn - start).count());
            slowestDraw = std::max(slowestDraw, secondsSince(drawn));
        }
        state.SetIterationTime(slowest);
        tickMs += 1000 * slowestTick;
        drawMs += 1000 * slowestDraw;
    }
    state.counters["tick_ms"] = benchmark::Counter(tickMs, benchmark::Counter::kAvgIterations);
    state.counters["draw_ms"] = benchmark::Counter(drawMs, benchmark::Counter::kAvgIterations);
}

// A fixed count of frames (4 s of the game's time): a count found by trial runs would boot the game
// again for each trial.
#define FRAMES(kind, name, screen)              \
    BENCHMARK_CAPTURE(kind, name, test::screen) \
        ->UseManualTime()                       \
        ->Iterations(240)                       \
        ->Unit(benchmark::kMillisecond)         \
        ->Apply(repeated<>)
FRAMES(Frame, home, kHomeScreen);
FRAMES(Frame, parlour, kParlourScreen);
FRAMES(Frame, bathroom, kBathroomScreen);
FRAMES(Frame, yard, kYardScreen);
FRAMES(Frame, shower, kShowerScreen);
FRAMES(Frame, frisbee, kFrisbeeScreen);
FRAMES(Frame, transition, kTransitionScreen);
FRAMES(PlainFrame, home, kHomeScreen);
FRAMES(PlainFrame, parlour, kParlourScreen);
FRAMES(PlainFrame, shower, kShowerScreen);
FRAMES(ExactSkewFrame, parlour, kParlourScreen);
FRAMES(ExactSkewFrame, bathroom, kBathroomScreen);
FRAMES(ExactSkewFrame, yard, kYardScreen);
FRAMES(Tick, parlour, kParlourScreen)->Unit(benchmark::kMicrosecond);

// A boot for each iteration: a few iterations, three repetitions.
#define BUILD(name, build)                   \
    BENCHMARK_CAPTURE(Building, name, build) \
        ->UseManualTime()                    \
        ->Iterations(6)                      \
        ->Unit(benchmark::kMillisecond)      \
        ->Apply(repeated<3>)
BUILD(logo_to_home, kLogoToHome);
BUILD(start_to_choose, kStartToChoose);
BUILD(choose_to_parlour, kChooseToParlour);
BUILD(bar_start, kBarStart);
BUILD(bar_to_bathroom, kBarToBathroom);
BUILD(bar_to_yard, kBarToYard);
BUILD(bar_to_parlour, kBarToParlour);

void summary(const RunTimes& times) {
    std::printf("%-28s %-30s %s\n", "", "median (min to max)", "of the 16.7 ms budget");
    for (const auto& [name, s] : times.ms) {
        const bool tick = name.starts_with("Tick");
        std::printf("%-28s %-30s %5.1f%%\n", name.c_str(), spreadText(s, tick ? "us" : "ms").c_str(),
                    100 * s.median / kBudgetMs);
    }
    for (const char* screen : {"home", "parlour", "shower"}) {
        auto* quick = times.find(std::string("Frame/") + screen);
        auto* plain = times.find(std::string("PlainFrame/") + screen);
        if (quick && plain)
            std::printf("opaque drawing, %s: %.2f of the plain frame's time\n", screen,
                        quick->median / plain->median);
    }
    for (const char* room : {"parlour", "bathroom", "yard"}) {
        auto* quick = times.find(std::string("Frame/") + room);
        auto* exact = times.find(std::string("ExactSkewFrame/") + room);
        if (quick && exact)
            std::printf("faint skews as copies, %s: %.2f of the exact frame's time\n", room,
                        quick->median / exact->median);
    }
    // Every frame whose name starts with one of `kinds` within `ms`, whole or only the part `counter`
    // times; none when no such benchmark ran.
    auto allWithin = [&times](std::initializer_list<const char*> kinds, double ms,
                              const char* counter = nullptr) -> std::optional<bool> {
        std::optional<bool> holds;
        for (const auto& [name, s] : times.ms)
            for (const char* kind : kinds)
                if (name.starts_with(kind)) {
                    const auto* part = counter ? times.findCounter(name, counter) : &s;
                    holds = holds.value_or(true) && part && part->median <= ms;
                }
        return holds;
    };
    for (const auto& [name, s] : times.ms)
        if (name.starts_with("Building/") || name == "Frame/transition") {
            const auto* tick = times.findCounter(name, "tick_ms");
            const auto* draw = times.findCounter(name, "draw_ms");
            if (!draw) continue;
            std::printf("%-28s drawing %.3f ms", name.c_str(), draw->median);
            if (tick) std::printf(", its slowest tick %.3f ms", tick->median);
            std::printf("\n");
        }
    printGoal("every steady frame within half the budget (8.3 ms)", allWithin({"Frame/"}, kBudgetMs / 2));
    printGoal("every screen-building frame within the budget (16.7 ms)", allWithin({"Building/"}, kBudgetMs));
    printGoal("every screen-building frame's tick within 3 ms", allWithin({"Building/"}, 3, "tick_ms"));
    printGoal("the transition bar's drawing, its start among them, within 2 ms",
              allWithin({"Frame/transition", "Building/bar_start"}, 2, "draw_ms"));
    auto* parlour = times.find("Frame/parlour");
    auto* exactParlour = times.find("ExactSkewFrame/parlour");
    printGoal("the parlour's frame within 0.60 of its time with exact skews",
              parlour && exactParlour ? std::optional(parlour->median <= 0.6 * exactParlour->median)
                                      : std::nullopt);
    auto* tick = times.find("Tick/parlour");
    printGoal("the parlour's tick under 1 ms", tick ? std::optional(tick->median < 1) : std::nullopt);
}

}  // namespace

int main(int argc, char** argv) {
    return runBenchmarks(argc, argv, summary);
}
