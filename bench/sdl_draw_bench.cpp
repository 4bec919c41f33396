// Frames of N sprites (64 x 64, rotated and scaled, half of them tinted) drawn offscreen at 1024 x 768 on
// SDL's software renderer: through the engine's scene, and by a bare loop of the SDL calls it uses.
// Prints both (median of repetitions, with min and max) and the engine's time over the bare loop's; the
// goal: 1.25 or less. The large case runs for a few seconds, enough frames to be stable.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdio>

#include "RunTimes.h"
#include "engine/nodes/Sprite.h"
#include "engine/sdl/SdlCanvas.h"
#include "engine/sdl/SdlTexture.h"
#include "support/SdlHarness.h"

using namespace engine;

namespace {

constexpr int kSide = 64;

struct Placement {
    Vec2 at;
    float rotation, scale;
    Color3B tint;
};

std::vector<Placement> placements(int n) {
    std::vector<Placement> out;
    uint32_t seed = 12345;
    auto next = [&seed] { return (seed = seed * 1664525u + 1013904223u) >> 8; };
    for (int i = 0; i < n; ++i) {
        Placement p;
        p.at = {float(next() % 1024), float(next() % 768)};
        p.rotation = float(next() % 360);
        p.scale = 0.5f + float(next() % 100) / 100.f;
        p.tint = i % 2 ? Color3B{255, 160, 90} : Color3B::WHITE;
        out.push_back(p);
    }
    return out;
}

Ptr<Texture> spriteTexture(SdlBackend& backend) {
    std::vector<uint32_t> pixels(kSide * kSide);
    for (int i = 0; i < kSide * kSide; ++i)
        pixels[size_t(i)] = (i / kSide + i % kSide) % 16 < 8 ? 0xFFFFFFFF : 0xC0808080;
    return backend.createTexture(kSide, kSide, pixels);
}

void BM_Engine(benchmark::State& state) {
    test::SdlHarness h({1024, 768});
    auto texture = spriteTexture(h.backend());
    for (const Placement& p : placements(int(state.range(0)))) {
        auto sprite = Sprite::createWithTexture(texture);
        sprite->setPosition(p.at);
        sprite->setRotation(p.rotation);
        sprite->setScale(p.scale);
        sprite->setColor(p.tint);
        h.scene()->addChild(sprite);
    }
    for (auto _ : state) Director::getInstance().drawScene();
}

void BM_BareSdl(benchmark::State& state) {
    test::SdlHarness h({1024, 768});
    auto texture = spriteTexture(h.backend());
    SDL_Texture* sdl = static_cast<SdlTexture*>(texture.get())->sdlTexture();
    SDL_Renderer* r = h.backend().canvas().renderer();
    struct Draw {
        SDL_FRect target;
        double angle;
        Color3B tint;
    };
    std::vector<Draw> draws;
    for (const Placement& p : placements(int(state.range(0)))) {
        float side = kSide * p.scale;
        draws.push_back({{p.at.x - side / 2, 768 - p.at.y - side / 2, side, side}, p.rotation, p.tint});
    }
    const SDL_Rect source{0, 0, kSide, kSide};
    for (auto _ : state) {
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        for (const Draw& d : draws) {
            SDL_SetTextureColorMod(sdl, d.tint.r, d.tint.g, d.tint.b);
            SDL_SetTextureAlphaMod(sdl, 255);
            SDL_RenderCopyExF(r, sdl, &source, &d.target, d.angle, nullptr, SDL_FLIP_NONE);
        }
        SDL_RenderPresent(r);
    }
}

constexpr double kGoalRatio = 1.25;

void sizes(benchmark::internal::Benchmark* b) {
    b->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Apply(repeated<>);
}
void large(benchmark::internal::Benchmark* b) {
    b->Arg(10000)->MinTime(2)->Unit(benchmark::kMillisecond)->Apply(repeated<>);
}
BENCHMARK(BM_Engine)->Apply(sizes);
BENCHMARK(BM_BareSdl)->Apply(sizes);
BENCHMARK(BM_Engine)->Apply(large);
BENCHMARK(BM_BareSdl)->Apply(large);

void summary(const RunTimes& times) {
    std::printf("%8s %-30s %-30s %8s\n", "sprites", "engine", "bare SDL", "ratio");
    bool holds = true;
    for (int n : {100, 1000, 10000}) {
        auto* engine = times.find("BM_Engine/" + std::to_string(n));
        auto* bare = times.find("BM_BareSdl/" + std::to_string(n));
        if (!engine || !bare) continue;
        const double ratio = engine->median / bare->median;
        holds = holds && ratio <= kGoalRatio;
        std::printf("%8d %-30s %-30s %8.3f\n", n, spreadText(*engine).c_str(), spreadText(*bare).c_str(),
                    ratio);
    }
    printGoal("the engine's frame within 1.25 times the bare SDL loop's, at every size", holds);
}

}  // namespace

int main(int argc, char** argv) {
    return runBenchmarks(argc, argv, summary);
}
