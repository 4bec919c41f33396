#include "Voices.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace assetgen {

namespace {

constexpr float kPi = 3.14159265f, kTau = 2 * kPi;
constexpr float kRate = float(kEffectRate);

// A fixed-seed generator, so every build writes the same file.
class Dice {
  public:
    explicit Dice(uint32_t seed) : state_(seed * 2654435761u + 1) {}
    float unit() {  // [0, 1)
        state_ = state_ * 1664525u + 1013904223u;
        return float(state_ >> 8) / float(1u << 24);
    }
    float signedUnit() { return unit() * 2 - 1; }
    float between(float low, float high) { return low + (high - low) * unit(); }

  private:
    uint32_t state_;
};

// A resonant filter (a biquad); its centre may move from sample to sample.
class Resonator {
  public:
    enum Kind { BandPass, LowPass, HighPass };
    explicit Resonator(Kind kind, float q = 0.707f) : kind_(kind), q_(q) {}
    float step(float x, float hz) {
        if (hz != hz_) tune(hz);
        const float y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
        x2_ = x1_, x1_ = x, y2_ = y1_, y1_ = y;
        return y;
    }

  private:
    void tune(float hz) {
        hz_ = hz;
        const float w = kTau * std::clamp(hz, 20.f, kRate * 0.45f) / kRate, alpha = std::sin(w) / (2 * q_);
        const float c = std::cos(w), a0 = 1 + alpha;
        if (kind_ == BandPass) b0_ = alpha, b1_ = 0, b2_ = -alpha;
        if (kind_ == LowPass) b0_ = (1 - c) / 2, b1_ = 1 - c, b2_ = (1 - c) / 2;
        if (kind_ == HighPass) b0_ = (1 + c) / 2, b1_ = -(1 + c), b2_ = (1 + c) / 2;
        b0_ /= a0, b1_ /= a0, b2_ /= a0, a1_ = -2 * c / a0, a2_ = (1 - alpha) / a0;
    }

    Kind kind_;
    float q_, hz_ = -1;
    float b0_ = 0, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0, x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// The samples being made; each event adds itself from its start time on.
class Tape {
  public:
    explicit Tape(float seconds) : samples_(size_t(seconds * kRate), 0.f) {}
    float seconds() const { return float(samples_.size()) / kRate; }
    // Adds `sound(t)` for t from 0 to `length` seconds, starting at `at`.
    void add(float at, float length, const std::function<float(float)>& sound) {
        const auto first = std::max<long>(0, std::lround(at * kRate));
        const auto last = std::min<long>(long(samples_.size()), std::lround((at + length) * kRate));
        for (long i = first; i < last; ++i) samples_[size_t(i)] += sound(float(i) / kRate - at);
    }
    std::vector<float> take() { return std::move(samples_); }

  private:
    std::vector<float> samples_;
};

// Rises in `attack` seconds, then falls away to nothing at `length`.
float envelope(float t, float attack, float length, float curve = 2) {
    if (t < 0 || t >= length) return 0;
    return std::min(1.f, t / attack) * std::pow(1 - t / length, curve);
}

// Up from and back to silence, smoothly, over `length`.
float arch(float t, float length) {
    const float s = std::sin(kPi * std::clamp(t / length, 0.f, 1.f));
    return s * s;
}

// A voiced sound: a buzz of harmonics at a gliding pitch, with a little breath, through three
// resonances of the mouth. `pitch(u)` and `open(u)` take the fraction u of the sound's length.
// `attack` is how long the voice takes to rise.
void voice(Tape& tape, Dice& dice, float at, float length, float gain, std::function<float(float)> pitch,
           std::function<float(float)> open, float formant, float breath, float attack = 0.012f) {
    float phase = 0, wobble = 0;
    Resonator f1(Resonator::BandPass, 3), f2(Resonator::BandPass, 5), f3(Resonator::BandPass, 6);
    tape.add(at, length, [=, &dice](float t) mutable {
        const float u = t / length;
        wobble += 0.02f * (dice.signedUnit() - wobble);
        const float hz = pitch(u) * (1 + 0.04f * wobble);
        phase = std::fmod(phase + kTau * hz / kRate, kTau);
        float buzz = 0;
        const int harmonics = std::min(24, int(5000 / hz));
        for (int k = 1; k <= harmonics; ++k) buzz += std::sin(float(k) * phase) / float(k);
        const float source = buzz + breath * dice.signedUnit() * 3;
        const float o = open(u);
        const float mouth = f1.step(source, formant * (0.6f + 0.6f * o)) +
                            0.7f * f2.step(source, formant * 2.3f * (0.85f + 0.2f * o)) +
                            0.35f * f3.step(source, formant * 4.1f);
        return gain * envelope(t, attack, length, 1.2f) * mouth;
    });
}

// The burst of air a bark opens with: broadband noise, from a few hundred hertz to the top of a dog's
// mouth, struck and gone in about 40 ms.
void burst(Tape& tape, Dice& dice, float at, float gain, float seconds) {
    Resonator hp(Resonator::HighPass), lp(Resonator::LowPass);
    tape.add(at, seconds, [=, &dice](float t) mutable {
        const float shape = std::min(1.f, t / 0.0015f) * std::exp(-t / (seconds * 0.35f));
        return gain * shape * lp.step(hp.step(dice.signedUnit(), 250), 20000);
    });
}

// A dog's bark: the burst, then the voice a few milliseconds later, its pitch falling from a high start
// through three resonances of a mouth that opens and closes, with breath and a growl's roughness in it.
void bark(Tape& tape, Dice& dice, float at, float length, float hz, float formant) {
    constexpr float kVoiceAfter = 0.026f;
    burst(tape, dice, at, 1.1f, 0.045f);
    voice(
        tape, dice, at + kVoiceAfter, length - kVoiceAfter, 1,
        [hz](float u) { return hz * (1.25f - 0.55f * u) * (1 + 0.06f * std::sin(kTau * 3.5f * u)); },
        [](float u) { return std::sin(kPi * std::min(1.f, u * 1.4f)); }, formant, 0.4f, 0.02f);
}

void yip(Tape& tape, Dice& dice, float at, float length, float hz, float rise) {
    voice(
        tape, dice, at, length, 0.8f,
        [hz, rise](float u) { return hz * (1 + rise * std::sin(kPi * u * 0.8f)); },
        [](float u) { return std::sin(kPi * u); }, 900, 0.12f);
}

// A short wet or hard knock: noise through a resonance, fading fast.
void grain(Tape& tape, Dice& dice, float at, float length, float gain, float hz, float q) {
    Resonator r(Resonator::BandPass, q);
    tape.add(at, length, [=, &dice](float t) mutable {
        return gain * envelope(t, 0.0008f, length, 3) * r.step(dice.signedUnit(), hz) * 3;
    });
}

// A ringing tone gliding from `from` to `to` Hz, struck and fading.
void ping(Tape& tape, float at, float length, float gain, float from, float to, float attack = 0.001f) {
    float phase = 0;
    tape.add(at, length, [=](float t) mutable {
        phase = std::fmod(phase + kTau * (from + (to - from) * t / length) / kRate, kTau);
        return gain * envelope(t, attack, length, 2.5f) * std::sin(phase);
    });
}

// A bubble: a sine whose pitch rises as it rings.
void bubble(Tape& tape, float at, float gain, float hz) {
    const float length = std::clamp(300 / hz, 0.02f, 0.12f);
    ping(tape, at, length, gain, hz, hz * 1.8f, 0.002f);
}

// Steady coloured noise, swaying `sway` times a second.
void hiss(Tape& tape, Dice& dice, float low, float high, float gain, float sway) {
    Resonator hp(Resonator::HighPass), lp(Resonator::LowPass);
    tape.add(0, tape.seconds(), [=, &dice](float t) mutable {
        return gain * (0.85f + 0.15f * std::sin(kTau * sway * t)) *
               lp.step(hp.step(dice.signedUnit(), low), high);
    });
}

// Strokes of coloured noise, `count` evenly over the sound, each swelling and fading.
void strokes(Tape& tape, Dice& dice, float seconds, int count, float hz, float q, float gain) {
    const float each = seconds / float(count);
    for (int i = 0; i < count + 1; ++i) {
        Resonator r(Resonator::BandPass, q);
        tape.add(float(i) * each, each, [=, &dice](float t) mutable {
            return gain * arch(t, each) * r.step(dice.signedUnit(), hz * (1 + 0.15f * t / each)) * 2;
        });
    }
}

using Recipe = void (*)(Tape&, Dice&, int take, float seconds);

void barkRecipe(Tape& tape, Dice& dice, int take, float) {
    if (take == 1) bark(tape, dice, 0.01f, 0.26f, 300, 620);
    if (take == 2) bark(tape, dice, 0.01f, 0.19f, 340, 660), bark(tape, dice, 0.3f, 0.21f, 315, 640);
    if (take == 3) bark(tape, dice, 0.01f, 0.34f, 245, 540);
}

void yipRecipe(Tape& tape, Dice& dice, int take, float) {
    static const std::vector<std::vector<float>> runs = {
        {820, 900, 980}, {880, 1020}, {760, 820, 900, 1000}, {640}};
    const auto& run = runs[size_t(std::clamp(take, 1, 4) - 1)];
    for (size_t i = 0; i < run.size(); ++i)
        yip(tape, dice, 0.01f + 0.16f * float(i), take == 4 ? 0.3f : 0.11f, run[i], take == 4 ? 0.5f : 0.25f);
}

void sighRecipe(Tape& tape, Dice& dice, int, float seconds) {
    Resonator f1(Resonator::BandPass, 2), f2(Resonator::BandPass, 3);
    tape.add(0, seconds, [&, seconds](float t) {
        const float u = t / seconds, n = dice.signedUnit();
        const float breath = u < 0.3f ? 0.25f * arch(u, 0.3f) : arch(u - 0.25f, 0.75f);
        return breath * (f1.step(n, 700 - 300 * u) + 0.5f * f2.step(n, 1400 - 400 * u));
    });
    voice(
        tape, dice, seconds * 0.55f, seconds * 0.43f, 0.35f, [](float u) { return 170 - 40 * u; },
        [](float) { return 0.f; }, 450, 0.05f);
}

void lapRecipe(Tape& tape, Dice& dice, int take, float seconds) {
    const float low = take == 2 ? 0.75f : 1.f;
    for (float at = 0; at < tape.seconds(); at += seconds / 5) {
        grain(tape, dice, at, 0.02f, 0.7f, 1300 * low, 2);
        ping(tape, at + 0.012f, 0.05f, 0.5f, 500 * low, 1500 * low, 0.003f);
        ping(tape, at + 0.06f, 0.03f, 0.2f, 900 * low, 1700 * low, 0.002f);
    }
}

void crunchRecipe(Tape& tape, Dice& dice, int take, float seconds) {
    const float bright = take == 2 ? 1700 : 2800, bite = seconds / 3;
    for (float at = 0; at < tape.seconds(); at += bite) {
        ping(tape, at, 0.08f, 0.35f, 140, 90, 0.004f);
        for (int k = 0; k < (take == 2 ? 14 : 24); ++k)
            grain(tape, dice, at + 0.11f * dice.unit() * dice.unit(), dice.between(0.002f, 0.008f),
                  dice.between(0.3f, 1.f), bright * dice.between(0.7f, 1.4f), 1.5f);
    }
}

void kibbleRecipe(Tape& tape, Dice& dice, int, float) {
    for (float at = 0.005f; at < tape.seconds(); at += dice.between(0.03f, 0.09f)) {
        const float hz = dice.between(2200, 3600), gain = dice.between(0.2f, 0.6f);
        ping(tape, at, 0.05f, gain, hz, hz * 0.98f);
        ping(tape, at, 0.035f, gain * 0.5f, hz * 1.52f, hz * 1.5f);
        grain(tape, dice, at, 0.004f, gain, 4000, 1);
    }
}

void pourRecipe(Tape& tape, Dice& dice, int, float seconds) {
    Resonator lp(Resonator::LowPass), bp(Resonator::BandPass, 1.2f);
    tape.add(0, seconds, [&, seconds](float t) {
        const float n = dice.signedUnit();
        return arch(t, seconds) * (0.5f * lp.step(n, 900) + 0.4f * bp.step(n, 1800));
    });
    for (float at = 0.05f; at < seconds - 0.15f; at += dice.between(0.008f, 0.03f))
        bubble(tape, at, dice.between(0.1f, 0.35f) * arch(at, seconds), dice.between(450, 1300));
}

void sprayRecipe(Tape& tape, Dice& dice, int, float) {
    hiss(tape, dice, 2500, 9000, 0.5f, 1.3f);
    hiss(tape, dice, 400, 1800, 0.35f, 0.7f);
    for (float at = 0.01f; at < tape.seconds(); at += dice.between(0.01f, 0.04f))
        ping(tape, at, 0.012f, dice.between(0.03f, 0.1f), dice.between(2500, 5000), 5500, 0.001f);
}

void blowerRecipe(Tape& tape, Dice& dice, int, float seconds) {
    hiss(tape, dice, 200, 1400, 0.7f, 2 / seconds);
    float phase = 0;
    tape.add(0, tape.seconds(), [&](float t) {
        phase = std::fmod(phase + kTau * 120 / kRate, kTau);
        float hum = 0;
        for (int k = 1; k <= 6; ++k) hum += std::sin(float(k) * phase) / float(k * k);
        return 0.08f * (1 + 0.1f * std::sin(kTau * 3 * t)) * hum;
    });
}

void bounceRecipe(Tape& tape, Dice& dice, int, float) {
    ping(tape, 0.002f, 0.16f, 1, 260, 140, 0.002f);
    grain(tape, dice, 0.002f, 0.012f, 0.5f, 900, 1);
    ping(tape, 0.2f, 0.1f, 0.35f, 280, 170, 0.002f);
}

void catchRecipe(Tape& tape, Dice& dice, int, float) {
    Resonator bp(Resonator::BandPass, 2.5f);
    tape.add(0, 0.42f, [&](float t) {
        const float u = t / 0.42f;
        return arch(t, 0.42f) * bp.step(dice.signedUnit(), 600 + 1600 * std::sin(kPi * u)) * 1.5f;
    });
    ping(tape, 0.44f, 0.07f, 0.6f, 180, 110, 0.002f);
    grain(tape, dice, 0.44f, 0.02f, 0.6f, 1500, 1.5f);
}

void stepsRecipe(Tape& tape, Dice& dice, int, float seconds) {
    for (int i = 0; i < 7; ++i) {
        const float at = 0.01f + float(i) * (seconds - 0.12f) / 7, gain = i % 2 ? 0.6f : 0.9f;
        ping(tape, at, 0.05f, gain, 160, 100, 0.003f);
        grain(tape, dice, at, 0.03f, gain * 0.6f, 600, 1);
    }
}

void thumpRecipe(Tape& tape, Dice& dice, int, float seconds) {
    ping(tape, 0.005f, 0.16f, 1, 110, 55, 0.004f);
    grain(tape, dice, 0.005f, 0.04f, 0.4f, 400, 1);
    Resonator f1(Resonator::BandPass, 2);
    const float start = 0.18f, length = seconds - start - 0.01f;
    tape.add(start, length,
             [&, length](float t) { return 0.6f * arch(t, length) * f1.step(dice.signedUnit(), 650); });
}

void rustleRecipe(Tape& tape, Dice& dice, int, float seconds) {
    strokes(tape, dice, seconds, 2, 3000, 0.8f, 0.25f);
    for (float at = 0.02f; at < seconds - 0.02f; at += dice.between(0.004f, 0.02f))
        grain(tape, dice, at, dice.between(0.002f, 0.006f), dice.between(0.2f, 0.7f) * arch(at, seconds),
              dice.between(2500, 6000), 2);
}

void lickRecipe(Tape& tape, Dice& dice, int take, float seconds) {
    Resonator f(Resonator::BandPass, 4);
    const float length = seconds - 0.02f;
    tape.add(0.01f, length, [&, length](float t) {
        const float u = t / length;
        return arch(t, length) * f.step(dice.signedUnit(), 450 + 1700 * u) * 2;
    });
    for (int i = 0; i < take + 1; ++i)
        ping(tape, 0.03f + length * 0.8f * float(i) / float(take + 1), 0.03f, 0.3f, 700, 1800, 0.002f);
}

void bristleRecipe(Tape& tape, Dice& dice, int, float seconds) {
    strokes(tape, dice, seconds, 2, 4200, 1.2f, 0.35f);
    for (float at = 0; at < tape.seconds(); at += dice.between(0.003f, 0.012f))
        grain(tape, dice, at, 0.003f, 0.25f * arch(std::fmod(at, seconds / 2), seconds / 2), 5000, 3);
}

void squishRecipe(Tape& tape, Dice& dice, int, float seconds) {
    strokes(tape, dice, seconds, 2, 700, 1.5f, 0.6f);
    for (float at = 0.01f; at < tape.seconds(); at += dice.between(0.01f, 0.05f))
        bubble(tape, at, dice.between(0.05f, 0.2f), dice.between(1500, 3500));
}

// Quick breaths in through the nose: bright noise, three short and one long.
void sniffRecipe(Tape& tape, Dice& dice, int, float seconds) {
    const float starts[] = {0.01f, 0.13f, 0.25f, 0.4f}, lengths[] = {0.07f, 0.07f, 0.08f, 0.16f};
    for (size_t i = 0; i < std::size(starts); ++i) {
        if (starts[i] + lengths[i] > seconds) break;
        Resonator bp(Resonator::BandPass, 1.5f), hp(Resonator::HighPass);
        const float length = lengths[i];
        tape.add(starts[i], length, [&, length](float t) {
            return 0.9f * arch(t, length) *
                   bp.step(hp.step(dice.signedUnit(), 1500), 4200 + 900 * t / length);
        });
    }
}

// Panting: breath out through an open mouth ("hah", a little voiced) and a quieter breath in, four
// times a second.
void pantRecipe(Tape& tape, Dice& dice, int, float seconds) {
    const float each = 0.25f;
    for (float at = 0.01f; at + each <= seconds; at += each) {
        Resonator out1(Resonator::BandPass, 2.5f), out2(Resonator::BandPass, 4), in(Resonator::BandPass, 2);
        tape.add(at, each * 0.55f, [&, each](float t) {
            const float n = dice.signedUnit(), length = each * 0.55f;
            return arch(t, length) * (0.8f * out1.step(n, 1100) + 0.5f * out2.step(n, 2400));
        });
        tape.add(at + each * 0.58f, each * 0.38f, [&, each](float t) {
            return 0.35f * arch(t, each * 0.38f) * in.step(dice.signedUnit(), 1700);
        });
        voice(
            tape, dice, at + 0.01f, each * 0.4f, 0.12f, [](float u) { return 300 - 40 * u; },
            [](float u) { return std::sin(kPi * u); }, 700, 0.2f);
    }
}

// A happy whine: a thin voice through the nose, rising, wavering and falling away.
void whineRecipe(Tape& tape, Dice& dice, int, float seconds) {
    const float length = seconds - 0.02f;
    voice(
        tape, dice, 0.01f, length, 0.7f,
        [](float u) {
            return (720 + 420 * std::sin(kPi * std::min(1.f, u * 1.3f))) *
                   (1 + 0.03f * std::sin(kTau * 6 * u));
        },
        [](float u) { return 0.3f + 0.3f * std::sin(kPi * u); }, 1300, 0.08f, 0.04f);
}

// A yawn: the mouth opens wide on a rising breathy voice that falls and ends in a little squeak.
void yawnRecipe(Tape& tape, Dice& dice, int, float seconds) {
    const float length = seconds * 0.82f;
    voice(
        tape, dice, 0.01f, length, 0.8f,
        [](float u) { return u < 0.35f ? 380 + 500 * u : 555 - 330 * (u - 0.35f); },
        [](float u) { return std::sin(kPi * std::min(1.f, u * 1.2f)); }, 520, 0.5f, 0.15f);
    yip(tape, dice, length + 0.02f, seconds - length - 0.04f, 900, 0.3f);
}

// A giggle of yips: five quick ones stepping down, light and bright.
void giggleRecipe(Tape& tape, Dice& dice, int, float) {
    const float pitches[] = {1150, 1060, 980, 1040, 900};
    for (size_t i = 0; i < std::size(pitches); ++i)
        yip(tape, dice, 0.01f + 0.085f * float(i), 0.06f, pitches[i], 0.2f);
}

// Indexed by Voice.
const Recipe kRecipes[] = {barkRecipe,  yipRecipe,    sighRecipe,   lapRecipe,     crunchRecipe, kibbleRecipe,
                           pourRecipe,  sprayRecipe,  blowerRecipe, bounceRecipe,  catchRecipe,  stepsRecipe,
                           thumpRecipe, rustleRecipe, lickRecipe,   bristleRecipe, squishRecipe, sniffRecipe,
                           pantRecipe,  whineRecipe,  yawnRecipe,   giggleRecipe};
static_assert(std::size(kRecipes) == size_t(Voice::Giggle) + 1);

}  // namespace

std::vector<float> synthesise(Voice voice, int take, float seconds, float overhang) {
    Tape tape(seconds + overhang);
    Dice dice(uint32_t(voice) * 131u + uint32_t(take));
    kRecipes[size_t(voice)](tape, dice, take, seconds);
    return tape.take();
}

}  // namespace assetgen
