// Frames of N sprites (64 x 64, half of them tinted) drawn offscreen at 1024 x 768 on SDL's software
// renderer: through the engine's scene, and by a bare loop of the SDL calls the engine makes for them.
// Each iteration is two frames of each, engine, bare, bare, engine, so that both meet the same machine
// in either order; an iteration's ratio is its engine frames' time over its bare ones', and the summary
// gives the median of every iteration's ratio with a range of them that holds such a median 95 times in
// 100 where they are many, and how often where they are few (the machine's speed wanders by one or two
// percent from frame to frame, far more than the engine's share). Plain sprites (upright, unscaled) show what
// the engine adds to a copy; rotated, scaled ones what it adds to SDL's rotation. A frame like the last one,
// which the engine does not draw again, times the engine's own work alone. The goals, as ratios to two
// places: plain sprites at most 1.00 times the bare loop, rotated ones within 1.25, at every size.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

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

// Each pair's ratio, by "kind/sprites", over every repetition.
std::map<std::string, std::vector<double>> pairRatios;

std::string pairName(const char* kind, int sprites) {
    return std::string(kind) + "/" + std::to_string(sprites);
}

// The scene of `sprites` as the engine draws it, beside the bare loop's.
struct Sprites {
    explicit Sprites(const std::vector<Placement>& sprites)
        : h({kWidth, kHeight}), texture(spriteTexture(h.backend())) {
        for (const Placement& p : sprites) {
            auto sprite = Sprite::createWithTexture(texture);
            sprite->setPosition(p.at);
            sprite->setRotation(p.rotation);
            sprite->setScale(p.scale);
            sprite->setColor(p.tint);
            h.scene()->addChild(sprite);
        }
    }
    test::SdlHarness h;
    Ptr<Texture> texture;
};

void Pair(benchmark::State& state, const char* kind) {
    const int n = int(state.range(0));
    const auto placed = placements(n, kind == std::string("rotated"));
    Sprites scene(placed);
    const BareFrame bare(scene.h.backend().canvas().renderer(),
                         static_cast<SdlTexture*>(scene.texture.get())->sdlTexture(), placed);
    // Each frame as one after a change: the draw list skips a frame like the one it drew last.
    SdlCanvas& canvas = scene.h.backend().canvas();
    auto engineFrame = [&canvas] {
        canvas.picturesChanged();
        Director::getInstance().drawScene();
    };
    auto bareFrame = [&bare] { bare.draw(); };
    // Untimed, the first frames size SDL's and the engine's lists.
    engineFrame();
    bareFrame();
    double engineSeconds = 0, bareSeconds = 0;
    std::vector<double>& ratios = pairRatios[pairName(kind, n)];
    // Engine, bare, bare, engine: each comes first and last equally often, however few the iterations.
    for (auto _ : state) {
        const double engine = timed(engineFrame), bare1 = timed(bareFrame), bare2 = timed(bareFrame);
        const double engine2 = timed(engineFrame);
        ratios.push_back((engine + engine2) / (bare1 + bare2));
        engineSeconds += engine + engine2;
        bareSeconds += bare1 + bare2;
    }
    const double frames = 2.0 * double(state.iterations());
    state.counters["engine_ms"] = engineSeconds / frames * 1e3;
    state.counters["bare_ms"] = bareSeconds / frames * 1e3;
}

// The engine's frame when nothing changed: its scene visited and listed, nothing handed to SDL.
void Unchanged(benchmark::State& state) {
    Sprites scene(placements(int(state.range(0)), false));
    Director::getInstance().drawScene();
    for (auto _ : state) Director::getInstance().drawScene();
}

constexpr double kPlainGoal = 1.00, kRotatedGoal = 1.25;

// Pairs of each size in each repetition: enough for the median to come within a few tenths of a
// percent where frames are short; at 10,000 and 100,000 sprites (0.24 and 2.4 s a frame) few, for the
// whole program to take about two minutes, so that there the median's range stays wide.
struct Size {
    int sprites, pairs, repetitions;
};
constexpr Size kPlainSizes[] = {{100, 100, 5}, {1000, 20, 5}, {10000, 3, 5}, {100000, 1, 3}};
constexpr Size kRotatedSizes[] = {{100, 30, 5}, {1000, 6, 5}, {10000, 1, 3}};

template <size_t N>
bool registerPairs(const char* kind, const Size (&sizes)[N]) {
    for (const Size& size : sizes)
        benchmark::RegisterBenchmark((std::string("Pair/") + kind).c_str(), Pair, kind)
            ->Arg(size.sprites)
            ->Iterations(size.pairs)
            ->Unit(benchmark::kMillisecond)
            ->Apply(repeated<>)
            ->Repetitions(size.repetitions);
    return true;
}
[[maybe_unused]] const bool registered =
    registerPairs("plain", kPlainSizes) && registerPairs("rotated", kRotatedSizes);
BENCHMARK(Unchanged)->Arg(1000)->Arg(100000)->MinTime(0.2)->Unit(benchmark::kMicrosecond)->Apply(repeated<>);

// A median, and a range of order statistics that holds such a median `cover` of the time (95 % by the
// binomial's normal approximation where the pairs are many; all of them where they are few).
struct Median {
    double median, low, high, cover;
};
Median medianOf(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const int n = int(v.size());
    const double half = 0.98 * std::sqrt(double(n));
    const int low = std::max(0, int(std::floor(n / 2.0 - half))),
              high = std::min(n - 1, int(std::ceil(n / 2.0 + half)) - 1);
    // The chance that between low and high of the n pairs fall below the true median.
    double cover = 0, ways = 1;
    for (int k = 0; k <= n; ++k) {
        if (k > low && k <= high) cover += ways;
        ways = ways * (n - k) / (k + 1);
    }
    const double middle = n % 2 ? v[size_t(n / 2)] : (v[size_t(n / 2 - 1)] + v[size_t(n / 2)]) / 2;
    return {middle, v[size_t(low)], v[size_t(high)], cover / std::pow(2.0, n)};
}

// A line per size and the kind's goal: every size's median ratio within `goal` to two places.
template <size_t N>
void printKind(const RunTimes& times, const char* kind, const Size (&sizes)[N], double goal) {
    std::printf("%-8s %8s %-30s %-30s %s\n", kind, "sprites", "engine", "bare SDL",
                "ratio: median of the pairs (a range holding it, how often)");
    const double bound = goal + 0.005;
    bool measured = false, holds = true;
    std::string unresolved;
    for (const Size& size : sizes) {
        const std::string name = pairName(kind, size.sprites);
        auto* engine = times.findCounter("Pair/" + name, "engine_ms");
        auto* bare = times.findCounter("Pair/" + name, "bare_ms");
        auto pairs = pairRatios.find(name);
        if (!engine || !bare || pairs == pairRatios.end() || pairs->second.empty()) continue;
        measured = true;
        const Median ratio = medianOf(pairs->second);
        holds = holds && ratio.median < bound;
        if (ratio.median < bound && ratio.high >= bound) unresolved += " " + std::to_string(size.sprites);
        std::printf("%-8s %8d %-30s %-30s %.3f (%.3f to %.3f, %.0f %%) of %zu\n", "", size.sprites,
                    spreadText(*engine).c_str(), spreadText(*bare).c_str(), ratio.median, ratio.low,
                    ratio.high, 100 * ratio.cover, pairs->second.size());
    }
    char text[128];
    std::snprintf(
        text, sizeof text,
        "%s sprites: the engine's frame within %.2f times the bare SDL loop's (to two places), at every size",
        kind, goal);
    printGoal(text, measured ? std::optional(holds) : std::nullopt);
    if (!unresolved.empty())
        std::printf(
            "  (the median's range reaches %.3f at%s sprites: there it holds by the pairs measured, "
            "not beyond doubt)\n",
            bound, unresolved.c_str());
}

void summary(const RunTimes& times) {
    printKind(times, "plain", kPlainSizes, kPlainGoal);
    printKind(times, "rotated", kRotatedSizes, kRotatedGoal);
    for (int n : {1000, 100000}) {
        auto* own = times.find("Unchanged/" + std::to_string(n));
        auto* bare = times.findCounter("Pair/" + pairName("plain", n), "bare_ms");
        if (!own) continue;
        std::printf("the engine's own work, a frame like the last (not drawn), %d sprites: %.1f ns a sprite",
                    n, own->median * 1e6 / n);
        if (bare) std::printf(", %.2f %% of the bare frame", 100 * own->median / bare->median);
        std::printf("\n");
    }
}

}  // namespace

int main(int argc, char** argv) {
    return runBenchmarks(argc, argv, summary);
}
