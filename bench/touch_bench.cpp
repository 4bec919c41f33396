#include <benchmark/benchmark.h>

#include "RunTimes.h"
#include "engine/input/EventListener.h"
#include "engine/nodes/Node.h"
#include "support/EngineHarness.h"

using namespace engine;

// A touch offered to 1,000 listeners, the deepest of which claims it: the worst case of a busy screen,
// where nothing above swallows. The listeners sit ten to a parent, as buttons do in lists. The goal:
// under 100 microseconds, a small share of the frame the touch comes in. A run in which not every listener
// was offered every touch measured something else, and says so.
static void BM_TouchThroughListeners(benchmark::State& state) {
    test::EngineHarness h;
    const int count = int(state.range(0));
    int64_t offered = 0;
    Ptr<Node> group;
    for (int i = 0; i < count; ++i) {
        if (i % 10 == 0) {
            group = Node::create();
            h.scene()->addChild(group);
        }
        auto node = Node::create();
        auto listener = EventListenerTouchOneByOne::create();
        const bool claims = i == 0;
        listener->onTouchBegan = [&offered, claims](const Touch&) { return ++offered, claims; };
        listener->onTouchEnded = [](const Touch&) {};
        node->addEventListener(listener);
        group->addChild(node);
    }
    for (auto _ : state) {
        h.touchDown(10, 10);
        h.touchUp(10, 10);
    }
    if (offered != state.iterations() * count)
        return state.SkipWithError("not every listener was offered every touch");
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_TouchThroughListeners)->Arg(1000)->Unit(benchmark::kMicrosecond)->Apply(repeated<>);

namespace {
constexpr double kGoalMs = 0.1;

void summary(const RunTimes& times) {
    printUnderGoal(times, "BM_TouchThroughListeners/1000", "a touch through 1,000 listeners", "us", kGoalMs,
                   "a touch through 1,000 listeners under 100 us");
}
}  // namespace

int main(int argc, char** argv) {
    return runBenchmarks(argc, argv, summary);
}
