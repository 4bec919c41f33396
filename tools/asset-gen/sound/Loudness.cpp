/*
 * Measures how loud a sound seems and how high its samples reach. For loudness, each channel
 * passes through two filters in turn, the squared results are summed per frame and averaged over
 * overlapping blocks, and two gates then drop the quiet blocks before the final average.
 */
#include "Loudness.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace assetgen {

namespace {

constexpr double kPi = 3.14159265358979323846;

// A second-order section, direct form I.
struct Biquad {
    double b0, b1, b2, a1, a2;
    // The past inputs and outputs start at zero, so a filter must be fresh for each channel and
    // see its samples in order.
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    double step(double x) {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        // The older values are moved first; the other way round, x1 and y1 would be lost.
        x2 = x1, x1 = x, y2 = y1, y1 = y;
        return y;
    }
};

// The two stages of the K-weighting, designed for any rate: a high shelf of about +4 dB above 1.5 kHz
// (the head's effect) and a high-pass at about 38 Hz.
Biquad shelf(int rate) {
    const double f0 = 1681.974450955533, gain = 3.999843853973347, q = 0.7071752369554196;
    // The tangent makes up for the bilinear transform's bending of frequencies, so the corner
    // stays in place at any rate. A gain of 4 dB makes vh about 1.58.
    const double k = std::tan(kPi * f0 / rate), vh = std::pow(10.0, gain / 20),
                 vb = std::pow(vh, 0.4996667741545416);
    const double a0 = 1 + k / q + k * k;
    return {(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
            2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
}

Biquad highPass(int rate) {
    const double f0 = 38.13547087602444, q = 0.5003270373238773;
    const double k = std::tan(kPi * f0 / rate), a0 = 1 + k / q + k * k;
    // 1, -2 and 1 sum to zero, so a constant offset adds nothing once the filter settles.
    return {1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
}

double lufs(double meanSquare) {
    return -0.691 + 10 * std::log10(meanSquare);
}

}  // namespace

double integratedLoudness(const std::vector<float>& samples, int channels, int rate) {
    const size_t frames = samples.size() / size_t(channels);
    if (frames == 0) return -std::numeric_limits<double>::infinity();
    // Weighted energy per frame, summed over the channels (front channels weigh 1).
    std::vector<double> energy(frames, 0);
    for (int c = 0; c < channels; ++c) {
        Biquad a = shelf(rate), b = highPass(rate);
        for (size_t i = 0; i < frames; ++i) {
            const double y = b.step(a.step(samples[i * size_t(channels) + size_t(c)]));
            energy[i] += y * y;
        }
    }
    // At 44100 Hz a block is 17640 frames and the hop 4410. The hop is at least 1, or the loop
    // below would never advance.
    const size_t block = std::min(frames, size_t(rate) * 4 / 10), hop = std::max<size_t>(1, block / 4);
    std::vector<double> blocks;
    for (size_t start = 0; start + block <= frames; start += hop) {
        double sum = 0;
        for (size_t i = start; i < start + block; ++i) sum += energy[i];
        blocks.push_back(sum / double(block));
    }
    // Averages energies, not decibels, and gives 0 when no block passes. Zero blocks are skipped
    // before their logarithm is taken.
    auto gatedMean = [&](double threshold) {
        double sum = 0;
        size_t n = 0;
        for (double z : blocks)
            if (z > 0 && lufs(z) > threshold) sum += z, ++n;
        return n ? sum / double(n) : 0.0;
    };
    const double ungated = gatedMean(-70);
    if (ungated <= 0) return -std::numeric_limits<double>::infinity();
    // With a first mean of -20 LUFS the gate is at -30. The loudest block is never below the mean,
    // so at least one passes.
    return lufs(gatedMean(lufs(ungated) - 10));
}

float samplePeak(const std::vector<float>& samples) {
    float peak = 0;
    for (float s : samples) peak = std::max(peak, std::abs(s));
    return peak;
}

}  // namespace assetgen
