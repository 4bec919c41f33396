// The shower's tick on the bathroom dog: four passes of the hit test over the body and big-foam
// skeletons' quads, every 0.1 s while the tool is held (the goal is under 100 microseconds, a small
// share of the frame it falls in).
#include <benchmark/benchmark.h>

#include "RunTimes.h"
#include "game/care/washing/ShowerGame.h"
#include "game/dog/GameKeyDomain.h"
#include "game/rooms/AreaLayer.h"
#include "game/ui/UILayerManager.h"
#include "support/GameHarness.h"

namespace {

void ShowerTick(benchmark::State& state) {
    test::GameHarness h;
    h.boot();
    h.advance(5.5f);
    auto room = game::AreaLayer::create(game::E_AREA_TYPE::BATH_ROOM);
    game::UILayerManager::instance().pushLayer(room);
    h.advance(0.5f);
    // Above and right of the dog: every patch is in reach.
    auto tool = game::GameIcon::create(game::gameBigIconFile("shower"), "shower", true);
    tool->setPosition(700, 600);
    h.scene()->addChild(tool);
    auto shower = game::CareGameLayer::create<game::ShowerGame>({room.get(), tool});
    for (auto _ : state) shower->updateShower();
}
BENCHMARK(ShowerTick)->Unit(benchmark::kMicrosecond)->Apply(repeated<>);

constexpr double kGoalMs = 0.1;

void summary(const RunTimes& times) {
    printUnderGoal(times, "ShowerTick", "the shower's tick", "us", kGoalMs, "the shower's tick under 100 us");
}

}  // namespace

int main(int argc, char** argv) {
    return runBenchmarks(argc, argv, summary);
}
