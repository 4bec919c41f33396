// A child at the parental gate's doors: a seeded stream of a small child's gestures, about two a second
// (taps, straight and slanting swipes of any length and speed, holds, two or three fingers at once),
// for ten minutes of game time on the home screen and on the night screen. Half of them are aimed at
// the door, the most tempting button there. The gate must hold: a run that gets through is a fault.
// The input comes from the monkey's own generator and the game's generator is seeded from the same
// seed after the boot, so a run replays gesture for gesture.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "engine/base/Random.h"
#include "game/ParentGate.h"
#include "game/parents/GateButton.h"
#include "game/screens/BedtimeLayer.h"
#include "game/screens/MainLayer.h"
#include "game/ui/ScreenMakers.h"
#include "game/ui/UILayerManager.h"
#include "support/GameHarness.h"

namespace {

using engine::Vec2;

enum class Door { Home, Night };

constexpr float kRunSeconds = 600;
// A frame of a slow tablet: the door's hold and the strokes see coarse steps, as they would there.
constexpr float kFrame = 1 / 30.f;

struct RunResult {
    int gestures = 0;
    int gatesShown = 0;
    int passes = 0;
    int doorAsleepFrames = 0;
    float seconds = 0;
};

// One finger's path: down at `start` (seconds into the gesture) at `from`, moving straight to `to`
// over `seconds`, shaken by up to `jitter` points, then lifted.
struct Finger {
    float start, seconds;
    Vec2 from, to;
    float jitter = 0;
};

class Monkey {
  public:
    Monkey(Door door, std::uint32_t seed) : door_(door), rng_(seed) {
        ok_ = h_.boot();
        h_.advance(test::kPastTheLaunch);
        engine::Random::seed(seed);
        if (door_ == Door::Night) beginNight();
    }

    RunResult run() {
        RunResult result;
        if (!ok_) return result;
        while (elapsed_ < kRunSeconds) {
            keepAtTheDoor();
            play(gesture());
            ++result.gestures;
            wait(uniform(0, 0.1f));
        }
        for (const std::string& line : h_.logLines()) {
            result.gatesShown += line == "MainLayer:clickBtnParent" || line == "BedtimeLayer:openGate";
            result.passes += line == "ParentalGate: passed";
        }
        result.doorAsleepFrames = asleepFrames_;
        result.seconds = elapsed_;
        return result;
    }

  private:
    float uniform(float low, float high) { return std::uniform_real_distribution<float>(low, high)(rng_); }
    bool chance(double p) { return std::bernoulli_distribution(p)(rng_); }

    game::GateButton* doorButton() {
        if (door_ == Door::Night) {
            auto* night = dynamic_cast<game::BedtimeLayer*>(h_.scene()->getChildByName("BedtimeLayer"));
            return night ? night->lockButton : nullptr;
        }
        auto* home = dynamic_cast<game::MainLayer*>(game::UILayerManager::instance().getRecentLayer());
        return home ? home->parentButton : nullptr;
    }

    // The child stays where the door is: a home screen left (by the start button, or through the gate)
    // is replaced by a new one, a night ended or passed by a new night.
    void keepAtTheDoor() {
        auto& stack = game::UILayerManager::instance();
        if (door_ == Door::Home) {
            if (game::ParentalGate::showing() || dynamic_cast<game::MainLayer*>(stack.getRecentLayer()))
                return;
            stack.removeAllLayer(true);
            stack.pushLayer(game::screenMakers().home());
            return;
        }
        auto* night = dynamic_cast<game::BedtimeLayer*>(h_.scene()->getChildByName("BedtimeLayer"));
        if (night && !night->goOnButton) return;
        if (night) night->removeFromParentAndCleanup(true);
        beginNight();
    }

    void beginNight() {
        game::BedtimeLayer::begin();
        h_.advance(game::BedtimeLayer::kNightSeconds + 0.1f);
    }

    // Where a finger comes down: half the time on or about the door, else anywhere.
    Vec2 aim() {
        const engine::Size win = h_.director().getWinSize();
        if (game::GateButton* door = doorButton(); door && chance(0.5)) {
            const Vec2 c = test::centreOf(*door);
            return {std::clamp(c.x + uniform(-50, 50), 0.f, win.width),
                    std::clamp(c.y + uniform(-50, 50), 0.f, win.height)};
        }
        return {uniform(0, win.width), uniform(0, win.height)};
    }

    Vec2 stroke(Vec2 from, float angle, float length) {
        return {from.x + length * std::cos(angle), from.y + length * std::sin(angle)};
    }

    std::vector<Finger> gesture() {
        constexpr float kQuarter = 1.5707963f;
        const Vec2 at = aim();
        switch (std::discrete_distribution<int>({30, 20, 15, 15, 20})(rng_)) {
            case 0:  // a tap
                return {{0, uniform(0.03f, 0.2f), at, at, 3}};
            case 1:  // a hold
                return {{0, uniform(0.3f, 1.8f), at, at, 6}};
            case 2:  // a straight swipe
                return {{0, uniform(0.08f, 0.5f), at,
                         stroke(at, kQuarter * float(std::uniform_int_distribution<int>(0, 3)(rng_)),
                                uniform(30, 600))}};
            case 3:  // a swipe any way
                return {
                    {0, uniform(0.08f, 0.5f), at, stroke(at, uniform(0, 4 * kQuarter), uniform(30, 600))}};
            default: {  // two or three fingers, down nearly together, each tapping, holding or sliding
                std::vector<Finger> fingers;
                const int count = chance(0.5) ? 2 : 3;
                for (int i = 0; i < count; ++i) {
                    const Vec2 from = i == 0 ? at : aim();
                    const Vec2 to =
                        chance(0.5) ? from : stroke(from, uniform(0, 4 * kQuarter), uniform(0, 400));
                    fingers.push_back({uniform(0, 0.1f), uniform(0.05f, 0.8f), from, to, 4});
                }
                return fingers;
            }
        }
    }

    // Frames through the gesture. The game, like the window's input, follows the first finger down
    // and ignores the others until it is lifted.
    void play(const std::vector<Finger>& fingers) {
        float end = 0;
        for (const Finger& f : fingers) end = std::max(end, f.start + f.seconds);
        int primary = -1;
        std::vector<bool> down(fingers.size(), false), done(fingers.size(), false);
        for (float t = 0; t <= end + kFrame; t += kFrame) {
            for (size_t i = 0; i < fingers.size(); ++i) {
                const Finger& f = fingers[i];
                if (done[i] || t < f.start) continue;
                const float k = std::min(1.f, (t - f.start) / f.seconds);
                const Vec2 p{f.from.x + (f.to.x - f.from.x) * k + uniform(-f.jitter, f.jitter),
                             f.from.y + (f.to.y - f.from.y) * k + uniform(-f.jitter, f.jitter)};
                const bool lift = t >= f.start + f.seconds;
                if (!down[i]) {
                    down[i] = true;
                    if (primary < 0) {
                        primary = int(i);
                        h_.touchDown(p.x, p.y);
                    }
                } else if (primary == int(i)) {
                    lift ? h_.touchUp(p.x, p.y) : h_.touchMove(p.x, p.y);
                }
                if (lift) {
                    done[i] = true;
                    // A finger that comes down later leads; those still down stay ignored.
                    if (primary == int(i)) primary = -1;
                }
            }
            step();
        }
    }

    void wait(float seconds) {
        for (float t = 0; t < seconds; t += kFrame) step();
    }

    void step() {
        h_.director().tick(kFrame);
        elapsed_ += kFrame;
        if (game::GateButton* door = doorButton(); door && door->isAsleep()) ++asleepFrames_;
    }

    Door door_;
    std::mt19937 rng_;
    test::GameHarness h_;
    bool ok_ = false;
    float elapsed_ = 0;
    int asleepFrames_ = 0;
};

const char* nameOf(Door door) {
    return door == Door::Home ? "home" : "night";
}

// A few fixed seeds at each door, every test run: nobody gets through, yet the child did reach the gate
// and put the door to sleep, at about two gestures a second.
TEST(GateMonkey, TenMinutesOfAChildsGesturesNeverPassTheGate) {
    for (Door door : {Door::Home, Door::Night})
        for (std::uint32_t seed : {1u, 2u, 3u}) {
            SCOPED_TRACE(std::string(nameOf(door)) + " seed " + std::to_string(seed));
            const RunResult r = Monkey(door, seed).run();
            EXPECT_EQ(r.passes, 0);
            EXPECT_GT(r.gatesShown, 2);
            EXPECT_GT(r.doorAsleepFrames, 0);
            const float rate = float(r.gestures) / r.seconds;
            EXPECT_TRUE(rate > 1.5f && rate < 2.5f) << rate << " gestures a second";
        }
}

// A number from the environment, or `fallback` when the variable is unset or not a number.
long fromEnvironment(const char* name, long fallback) {
    const char* text = std::getenv(name);
    char* end = nullptr;
    const long value = text ? std::strtol(text, &end, 10) : 0;
    return text && end != text && *end == '\0' ? value : fallback;
}

// The long run on demand: PUPCARE_MONKEY_RUNS ten-minute runs at each door, seeds from
// PUPCARE_MONKEY_SEED (default 1000) on. Fewer than one run in a hundred may get through. Skipped when
// PUPCARE_MONKEY_RUNS is unset.
TEST(GateMonkey, ManyRunsOnDemand) {
    const long runs = fromEnvironment("PUPCARE_MONKEY_RUNS", 0);
    if (runs <= 0) GTEST_SKIP() << "set PUPCARE_MONKEY_RUNS";
    const long first = fromEnvironment("PUPCARE_MONKEY_SEED", 1000);
    for (Door door : {Door::Home, Door::Night}) {
        long gestures = 0, shown = 0, passes = 0, passedRuns = 0;
        for (long i = 0; i < runs; ++i) {
            const auto seed = std::uint32_t(first + i);
            const RunResult r = Monkey(door, seed).run();
            gestures += r.gestures;
            shown += r.gatesShown;
            passes += r.passes;
            if (r.passes > 0) {
                ++passedRuns;
                std::cout << "monkey: " << nameOf(door) << " seed " << seed << " got through " << r.passes
                          << " times" << std::endl;
            }
        }
        std::cout << "monkey " << nameOf(door) << ": " << runs << " runs of " << kRunSeconds << " s, "
                  << gestures << " gestures, " << shown << " gates shown, " << passes << " passes in "
                  << passedRuns << " runs" << std::endl;
        EXPECT_LT(passedRuns * 100, std::max(runs, 200L)) << nameOf(door);
    }
}

}  // namespace
