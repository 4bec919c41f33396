// Whole frames of the real game, booted as the harness boots it and drawn offscreen at 1024 x 768 by SDL's
// software renderer (the window's drawing code): a tick of 1/60 s and then the drawing, on the screens
// that show the most. The parlour's tick is also measured alone, to tell the game's logic from drawing.
// Prints the time per frame against the budget of 16.7 ms (60 fps); a tick alone should stay well
// under 1 ms.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "RunTimes.h"
#include "support/SdlGame.h"
#include "support/SdlGameScreens.h"

namespace {

constexpr float kBudgetMs = 1000.f / 60;

using test::SdlGame;
using test::SdlGameScreen;
const SdlGameScreen &kHome = test::kHomeScreen, &kParlour = test::kParlourScreen,
                    &kShower = test::kShowerScreen, &kFrisbee = test::kFrisbeeScreen,
                    &kTransition = test::kTransitionScreen;

// Each iteration is one frame; a screen that has run its course is set up again, untimed.
void frames(benchmark::State& state, const SdlGameScreen& screen, bool draw) {
    std::unique_ptr<SdlGame> game;
    int left = 0;
    for (auto _ : state) {
        if (left == 0) {
            game.reset();
            game = std::make_unique<SdlGame>();
            if (!game->booted()) return state.SkipWithError("the game did not boot");
            screen.reach(*game);
            // Text and anything else first drawn is made before the timing starts.
            game->draw();
            left = int(screen.lasts / test::EngineHarness::kFrame);
        }
        auto start = std::chrono::steady_clock::now();
        game->h.frame();
        if (draw) game->draw();
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        --left;
    }
}

void Frame(benchmark::State& state, const SdlGameScreen& screen) {
    frames(state, screen, true);
}
void Tick(benchmark::State& state, const SdlGameScreen& screen) {
    frames(state, screen, false);
}

BENCHMARK_CAPTURE(Frame, home, kHome)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Frame, parlour, kParlour)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Frame, shower, kShower)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Frame, frisbee, kFrisbee)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Frame, transition, kTransition)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Tick, parlour, kParlour)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RunTimes times;
    benchmark::RunSpecifiedBenchmarks(&times);
    std::printf("\n%-18s %12s %10s\n", "", "per frame", "of budget");
    for (const auto& [run, ms] : times.ms) {
        const std::string name = run.substr(0, run.find("/manual_time"));
        if (name.starts_with("Tick"))
            std::printf("%-18s %9.1f us %9.2f%%%s\n", name.c_str(), ms * 1000, 100 * ms / kBudgetMs,
                        ms < 1 ? "" : "  (over 1 ms)");
        else
            std::printf("%-18s %9.3f ms %9.1f%%%s\n", name.c_str(), ms, 100 * ms / kBudgetMs,
                        ms <= kBudgetMs / 2 ? "" : "  (over half the budget)");
    }
    benchmark::Shutdown();
    return 0;
}
