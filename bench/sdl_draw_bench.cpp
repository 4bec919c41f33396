// Frames of N sprites (64 x 64, half of them tinted) drawn offscreen at 1024 x 768 on SDL's software
// renderer: through the engine's scene, and by a bare loop of the SDL calls the engine makes for them.
// Each iteration is two frames of each, engine, bare, bare, engine, so that both meet the same machine
// in either order; a repetition's ratio is the engine's time over the bare loop's, and the summary gives the
// median of the repetitions. Plain sprites (upright, unscaled) show what the engine adds to a copy; rotated,
// scaled ones what it adds to SDL's rotation. The goals, as ratios to two places: plain sprites at most
// 1.00 times the bare loop, rotated ones within 1.25, at every size.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>

#include "RunTimes.h"
#include "engine/nodes/Sprite.h"
#include "engine/sdl/SdlCanvas.h"
#include "engine/sdl/SdlTexture.h"
#include "support/SdlHarness.h"

using namespace engine;

namespace {

constexpr int kSide = 64;
constexpr int kWidth = 1024, kHeight = 768;

struct Placement {
    Vec2 at;
    float rotation, scale;
    Color3B tint;
};

std::vector<Placement> placements(int n, bool rotated) {
    std::vector<Placement> out;
    uint32_t seed = 12345;
    auto next = [&seed] { return (seed = seed * 1664525u + 1013904223u) >> 8; };
    for (int i = 0; i < n; ++i) {
        Placement p;
        p.at = {float(next() % kWidth), float(next() % kHeight)};
        p.rotation = rotated ? float(next() % 360) : 0;
        p.scale = rotated ? 0.5f + float(next() % 100) / 100.f : 1;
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

// The same sprites as SDL calls: what the engine's draw list ends in for them.
class BareFrame {
  public:
    BareFrame(SDL_Renderer* renderer, SDL_Texture* texture, const std::vector<Placement>& sprites)
        : renderer_(renderer), texture_(texture) {
        for (const Placement& p : sprites) {
            const float side = kSide * p.scale;
            draws_.push_back(
                {{p.at.x - side / 2, kHeight - p.at.y - side / 2, side, side}, p.rotation, p.tint});
        }
    }
    void draw() const {
        const SDL_Rect source{0, 0, kSide, kSide};
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        // The texture's state once, then its tint where it changes, as the engine sets them.
        SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
        SDL_SetTextureAlphaMod(texture_, 255);
        Color3B tint = draws_.front().tint;
        SDL_SetTextureColorMod(texture_, tint.r, tint.g, tint.b);
        for (const Draw& d : draws_) {
            if (d.tint != tint) {
                tint = d.tint;
                SDL_SetTextureColorMod(texture_, tint.r, tint.g, tint.b);
            }
            if (d.angle == 0)
                SDL_RenderCopyF(renderer_, texture_, &source, &d.target);
            else
                SDL_RenderCopyExF(renderer_, texture_, &source, &d.target, d.angle, nullptr, SDL_FLIP_NONE);
        }
        SDL_RenderPresent(renderer_);
    }

  private:
    struct Draw {
        SDL_FRect target;
        double angle;
        Color3B tint;
    };
    SDL_Renderer* renderer_;
    SDL_Texture* texture_;
    std::vector<Draw> draws_;
};

using Clock = std::chrono::steady_clock;

template <class F>
double timed(F&& f) {
    const auto start = Clock::now();
    f();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void Pair(benchmark::State& state, bool rotated) {
    test::SdlHarness h({kWidth, kHeight});
    auto texture = spriteTexture(h.backend());
    const auto sprites = placements(int(state.range(0)), rotated);
    for (const Placement& p : sprites) {
        auto sprite = Sprite::createWithTexture(texture);
        sprite->setPosition(p.at);
        sprite->setRotation(p.rotation);
        sprite->setScale(p.scale);
        sprite->setColor(p.tint);
        h.scene()->addChild(sprite);
    }
    const BareFrame bare(h.backend().canvas().renderer(),
                         static_cast<SdlTexture*>(texture.get())->sdlTexture(), sprites);
    // Each frame as one after a change: the draw list skips a frame like the one it drew last.
    SdlCanvas& canvas = h.backend().canvas();
    auto engineFrame = [&canvas] {
        canvas.picturesChanged();
        Director::getInstance().drawScene();
    };
    auto bareFrame = [&bare] { bare.draw(); };
    // Untimed, the first frames size SDL's and the engine's lists.
    engineFrame();
    bareFrame();
    double engineSeconds = 0, bareSeconds = 0;
    // Engine, bare, bare, engine: each comes first and last equally often, however few the iterations.
    for (auto _ : state) {
        engineSeconds += timed(engineFrame);
        bareSeconds += timed(bareFrame);
        bareSeconds += timed(bareFrame);
        engineSeconds += timed(engineFrame);
    }
    const double frames = 2.0 * double(state.iterations());
    state.counters["engine_ms"] = engineSeconds / frames * 1e3;
    state.counters["bare_ms"] = bareSeconds / frames * 1e3;
    state.counters["ratio"] = engineSeconds / bareSeconds;
}

constexpr double kPlainGoal = 1.00, kRotatedGoal = 1.25;

void plainSizes(benchmark::internal::Benchmark* b) {
    b->Arg(100)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Apply(repeated<>);
}
void rotatedSizes(benchmark::internal::Benchmark* b) {
    b->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Apply(repeated<>);
}
BENCHMARK_CAPTURE(Pair, plain, false)->Apply(plainSizes);
BENCHMARK_CAPTURE(Pair, rotated, true)->Apply(rotatedSizes);

// A line per size and the kind's goal: every size's median ratio within `goal`.
void printKind(const RunTimes& times, const char* kind, std::initializer_list<int> sizes, double goal) {
    std::printf("%-8s %8s %-30s %-30s %s\n", kind, "sprites", "engine", "bare SDL", "ratio");
    bool measured = false, holds = true;
    for (int n : sizes) {
        const std::string name = std::string("Pair/") + kind + "/" + std::to_string(n);
        auto* engine = times.findCounter(name, "engine_ms");
        auto* bare = times.findCounter(name, "bare_ms");
        auto* ratio = times.findCounter(name, "ratio");
        if (!engine || !bare || !ratio) continue;
        measured = true;
        holds = holds && ratio->median < goal + 0.005;
        std::printf("%-8s %8d %-30s %-30s %.3f (%.3f to %.3f)\n", "", n, spreadText(*engine).c_str(),
                    spreadText(*bare).c_str(), ratio->median, ratio->min, ratio->max);
    }
    char text[128];
    std::snprintf(
        text, sizeof text,
        "%s sprites: the engine's frame within %.2f times the bare SDL loop's (to two places), at every size",
        kind, goal);
    printGoal(text, measured ? std::optional(holds) : std::nullopt);
}

void summary(const RunTimes& times) {
    printKind(times, "plain", {100, 1000, 10000, 100000}, kPlainGoal);
    printKind(times, "rotated", {100, 1000, 10000}, kRotatedGoal);
}

}  // namespace

int main(int argc, char** argv) {
    return runBenchmarks(argc, argv, summary);
}
