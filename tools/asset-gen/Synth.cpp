/*
 * Turns a sound row into samples: voice picks a function of time for the row, synthesise calls it
 * once for each sample and then scales the whole wave to a common peak. These functions keep an
 * oscillator's phase or a noise state between calls, so they must be called in time order and once
 * per sample. Each call of synthesise builds its own, so nothing carries over from one sound to
 * the next.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>

namespace assetgen {

namespace {

constexpr float kTau = 6.2831853f;
// Share of full scale the loudest sample reaches: 0.45 * 32767 is about 14745.
constexpr float kPeak = 0.45f;

// A tone with a few soft overtones; the phase runs on, so its pitch may glide without clicks.
class Oscillator {
  public:
    // The overtones are whole multiples of the phase, so wrapping it at a full turn leaves no jump
    // in them and keeps the float precise in long sounds.
    float next(float hz, float second = 0, float third = 0) {
        phase_ = std::fmod(phase_ + kTau * hz / kSampleRate, kTau);
        return std::sin(phase_) + second * std::sin(2 * phase_) + third * std::sin(3 * phase_);
    }

  private:
    float phase_ = 0;
};

// Noise darkened by a one-pole low-pass at `hz`; a fixed seed, so every build writes the same file.
class Noise {
  public:
    // The share of the gap to the new value covered at each sample: about 0.23 at 900 Hz, and
    // nearer 1 for brighter noise.
    explicit Noise(float hz) : pole_(1 - std::exp(-kTau * hz / kSampleRate)) {}
    float next() {
        state_ = state_ * 1664525u + 1013904223u;
        // The upper 24 bits fit a float exactly and map to -1 up to just under 1.
        const float white = float(state_ >> 8) / float(1u << 24) * 2 - 1;
        low_ += pole_ * (white - low_);
        return low_;
    }

  private:
    float pole_;
    float low_ = 0;
    uint32_t state_ = 12345;
};

// Up from and back down to nothing over the sound, so it starts and ends without a click.
float arch(float t, float length) {
    // Half a sine wave: 0 at the start, 1 in the middle, 0 at the end.
    return std::sin(kTau / 2 * std::clamp(t / length, 0.f, 1.f));
}

// A struck sound: quick rise, then fading by `rate` per second, silent by `length`.
float strike(float t, float length, float rate) {
    if (t < 0 || t >= length) return 0;
    // Full level is reached after 5 ms; the last factor brings the tail to zero, which the
    // exponential alone would not.
    return std::min(1.f, t / 0.005f) * std::exp(-rate * t) * (1 - t / length);
}

using Sample = std::function<float(float t)>;

// The returned function holds copies of what it needs, so it does not depend on the row staying
// alive.
Sample voice(const SoundRow& row) {
    const float d = row.seconds, f = row.pitch, to = row.to;
    switch (row.voice) {
        case Voice::Click:
            return [f, d, o = Oscillator()](float t) mutable { return strike(t, d, 60) * o.next(f, 0.3f); };
        case Voice::Woof:
            // Each bark drops by a fifth as it sounds: 330 Hz ends near 264.
            return [f, to, d, o = Oscillator(), n = Noise(900)](float t) mutable {
                const float half = d / 2, u = std::fmod(t, half),
                            hz = (t < half ? f : to) * (1 - 0.2f * u / half);
                return strike(u, half, 8) * (o.next(hz, 0.5f, 0.25f) + 0.3f * n.next());
            };
        case Voice::Crunch:
            return [d, n = Noise(f)](float t) mutable {
                constexpr float gap = 0.11f;
                const float u = std::fmod(t, gap);
                // Burst number; its remainder by 3 cycles the loudness through 0.6, 0.8 and 1.
                const int k = int(t / gap);
                return arch(t, d) * strike(u, gap, 45) * (0.6f + 0.4f * float(k % 3) / 2) * n.next();
            };
        case Voice::Bubble:
            return [f, d, o = Oscillator()](float t) mutable {
                constexpr float gap = 0.12f;
                const float u = std::fmod(t, gap);
                const int k = int(t / gap);
                // Successive blips start at 1, 1.25 and 1.5 times the pitch, and each climbs by up
                // to 80%: from 500 Hz towards 900.
                const float start = f * (1 + 0.25f * float(k % 3));
                return arch(t, d) * strike(u, gap, 30) * o.next(start * (1 + 0.8f * u / gap));
            };
        case Voice::Sweep:
            return [f, to, d, o = Oscillator()](float t) mutable {
                // Eases in and out of the glide: a quarter of the way through, only about 0.16 of
                // the change is done.
                const float s = t / d, eased = s * s * (3 - 2 * s);
                return arch(t, d) * o.next(f + (to - f) * eased, 0.2f);
            };
        case Voice::Purr:
            return [f, to, d, o = Oscillator()](float t) mutable {
                // The square root makes the arch rise sooner and stay full for longer; the throb
                // swings between 0.2 and 1.
                return std::sqrt(arch(t, d)) * (0.6f + 0.4f * std::sin(kTau * to * t)) *
                       o.next(f, 0.5f, 0.3f);
            };
        case Voice::Hiss:
            return [to, d, n = Noise(f)](float t) mutable {
                return arch(t, d) * (0.7f + 0.3f * std::cos(kTau * to * t)) * n.next();
            };
        case Voice::Tune:
            return [row, o = Oscillator()](float t) mutable {
                const float beat = row.seconds / float(row.notes.size());
                // Rounding in the division could give an index one past the last note, hence the
                // limit.
                const size_t i = std::min(size_t(t / beat), row.notes.size() - 1);
                if (row.notes[i] == kRest) return 0.f;
                // Twelve semitones double the frequency; 7 above 523.25 Hz is about 784.
                const float hz = row.pitch * std::exp2(float(row.notes[i]) / 12);
                return strike(t - float(i) * beat, beat, 4) * o.next(hz, 0.3f, 0.1f);
            };
    }
    return [](float) { return 0.f; };
}

}  // namespace

std::vector<int16_t> synthesise(const SoundRow& row) {
    const size_t count = size_t(row.seconds * kSampleRate);
    std::vector<float> wave(count);
    Sample sample = voice(row);
    for (size_t i = 0; i < count; ++i) wave[i] = sample(float(i) / kSampleRate);
    float loudest = 0;
    for (float v : wave) loudest = std::max(loudest, std::abs(v));
    // A silent wave gets gain 0 instead of a division by zero.
    const float gain = loudest > 0 ? kPeak * 32767 / loudest : 0;
    std::vector<int16_t> samples(count);
    std::transform(wave.begin(), wave.end(), samples.begin(),
                   [gain](float v) { return int16_t(std::lround(v * gain)); });
    return samples;
}

}  // namespace assetgen
