// One Director tick of 10,000 sprites, each moving and turning for ever (two actions each), on the
// headless backend with drawing through a renderer that only takes the quads. The goal is under 2 ms
// per tick.
#include <benchmark/benchmark.h>

#include "RunTimes.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/Sequence.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/Renderer.h"
#include "support/EngineHarness.h"

namespace {

using namespace engine;

class CountingRenderer : public Renderer {
  public:
    void drawQuad(const Quad& quad) override {
        ++quads;
        benchmark::DoNotOptimize(quad.transform);
    }
    size_t quads = 0;
};

void BM_TickOfMovingTurningSprites(benchmark::State& state) {
    test::EngineHarness h;
    CountingRenderer renderer;
    h.backend().setRenderer(&renderer);
    auto texture = make<Texture>(32, 32);
    const int count = int(state.range(0));
    for (int i = 0; i < count; ++i) {
        auto sprite = Sprite::createWithTexture(texture);
        sprite->setPosition(float(i % 100) * 10, float(i / 100) * 7);
        sprite->runAction(RepeatForever::create(
            Sequence::create({MoveBy::create(1, {20, 0}), MoveBy::create(1, {-20, 0})})));
        sprite->runAction(RepeatForever::create(RotateBy::create(2, 360)));
        h.scene()->addChild(sprite);
    }
    h.frame();
    renderer.quads = 0;
    for (auto _ : state) h.frame();
    state.counters["quads/tick"] = benchmark::Counter(double(renderer.quads) / double(state.iterations()));
    h.backend().setRenderer(nullptr);
}
BENCHMARK(BM_TickOfMovingTurningSprites)
    ->Arg(10000)
    ->MinTime(1)
    ->Unit(benchmark::kMillisecond)
    ->Apply(repeated<>);

constexpr double kGoalMs = 2;

void summary(const RunTimes& times) {
    printUnderGoal(times, "BM_TickOfMovingTurningSprites/10000",
                   "tick of 10,000 sprites with two actions each", "ms", kGoalMs,
                   "a tick of 10,000 moving, turning sprites under 2 ms");
}

}  // namespace

int main(int argc, char** argv) {
    return runBenchmarks(argc, argv, summary);
}
