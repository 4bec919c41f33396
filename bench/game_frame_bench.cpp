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
#include "engine/headless/HeadlessAudio.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/sdl/SdlCanvas.h"
#include "game/app/views/layers/GameLayer/AreaLayer.h"
#include "game/app/views/widgets/GameLayer/FuncListNode.h"
#include "game/packages/managers/UILayerManager.h"
#include "support/GameHarness.h"

namespace {

constexpr float kBudgetMs = 1000.f / 60;
constexpr float kPastTheLaunch = 5.5f;

// The game past its launch, on the SDL backend.
class SdlGame {
    // Made first and gone last, so that every texture and sound goes while the backend lives.
    engine::SdlBackend sdl_;

  public:
    SdlGame()
        : sdl_(engine::SdlCanvas::createOffscreen(1024, 768), std::make_unique<engine::HeadlessAudio>()) {
        h.director().setBackend(&sdl_);
        booted_ = h.boot();
        // Setting a screen up draws nothing; the measured frames draw themselves.
        h.director().setDrawEveryTick(false);
        h.advance(kPastTheLaunch);
    }
    bool booted() const { return booted_; }
    // A room pushed on the stack, with its care-game list unfolded.
    game::AreaLayer& enter(const std::string& kind) {
        auto room = game::AreaLayer::create(kind);
        game::UILayerManager::instance().pushLayer(room);
        h.advance(0.5f);
        return *room;
    }
    void draw() { h.director().drawScene(); }

    test::GameHarness h;

  private:
    bool booted_ = false;
};

// The barking home-page animation, its star loop and the three star particle systems.
void showHome(SdlGame& g) {
    g.h.advance(1.5f);
}

// The dog, the room's decorations and the care-game list.
void showParlour(SdlGame& g) {
    g.enter(game::E_AREA_TYPE::PARLOUR_ROOM);
}

// A tool of the bathroom's list taken at `icon` (it follows the finger from there) and moved over
// `patches`, a few ticks on each, then let go.
void rub(SdlGame& g, engine::Vec2 icon, std::initializer_list<engine::Vec2> patches) {
    g.h.touchDown(icon.x, icon.y);
    engine::Vec2 at = icon;
    for (engine::Vec2 patch : patches) {
        at = patch;
        g.h.touchMove(at.x, at.y);
        g.h.advance(0.2f);
    }
    g.h.touchUp(at.x, at.y);
    g.h.advance(0.5f);  // the list slides back before the next tool can be taken
}

// The soap lathers four patches, the brush turns two into big foam, and the shower then sprays down and
// left of the dog, so that the foam stays on show.
void showShower(SdlGame& g) {
    g.enter(game::E_AREA_TYPE::BATH_ROOM);
    rub(g, {954, 554}, {{414, 360}, {474, 370}, {526, 338}, {546, 476}});
    rub(g, {954, 444}, {{474, 370}, {546, 476}});
    g.h.touchDown(954, 334);
    g.h.touchMove(250, 250);
    g.h.advance(1);  // the spray has filled out
}

// The frisbee, second in the yard's list, dropped on the dog, and its first throw once the dog sits: the
// chase, the catch and the carry back.
void throwFrisbee(SdlGame& g) {
    g.enter(game::E_AREA_TYPE::YARD_ROOM);
    g.h.drag(954, 444, 500, 430, 0.3f);
    g.h.advance(1.1f);
    g.h.tap(500, 300);
}

// From the parlour to the bathroom: the dimmed parlour under the filling bar, the running dog and the
// bouncing house.
void leaveParlour(SdlGame& g) {
    g.enter(game::E_AREA_TYPE::PARLOUR_ROOM).mFuncListNode->clickBathRoom();
}

// A screen to measure: how a booted game gets there, and for how many seconds of frames it shows.
struct Screen {
    void (*reach)(SdlGame&);
    float lasts;
};

const Screen kHome{showHome, 20}, kParlour{showParlour, 20}, kShower{showShower, 10},
    kFrisbee{throwFrisbee, 2.5f}, kTransition{leaveParlour, 2.4f};

// Each iteration is one frame; a screen that has run its course is set up again, untimed.
void frames(benchmark::State& state, const Screen& screen, bool draw) {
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

void Frame(benchmark::State& state, const Screen& screen) {
    frames(state, screen, true);
}
void Tick(benchmark::State& state, const Screen& screen) {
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
