/*
 * Rates how noise-like a stretch of sound is, taking one pass over the samples per frequency bin
 * and gathering both means as it goes.
 */
#include "Flatness.h"

#include <cmath>
#include <vector>

namespace assetgen {

double spectralFlatness(const float* samples, size_t n) {
    // Keeps the window's n - 1 divisor and the bin count above zero.
    if (n < 4) return 0;
    const double pi = 3.14159265358979323846;
    std::vector<double> windowed(n);
    for (size_t i = 0; i < n; ++i)
        windowed[i] = double(samples[i]) * 0.5 * (1 - std::cos(2 * pi * double(i) / double(n - 1)));
    // A plain DFT: the windows measured are a few thousand samples.
    double logSum = 0, sum = 0;
    const size_t bins = n / 2;
    for (size_t k = 1; k <= bins; ++k) {
        double re = 0, im = 0;
        const double w = 2 * pi * double(k) / double(n);
        for (size_t i = 0; i < n; ++i) {
            re += windowed[i] * std::cos(w * double(i));
            im -= windowed[i] * std::sin(w * double(i));
        }
        const double power = re * re + im * im;
        // The tiny offset keeps the logarithm finite for a bin without power.
        logSum += std::log(power + 1e-30);
        sum += power;
    }
    if (sum <= 0) return 0;
    // Averaging logs avoids a huge product: powers 1 and 4 give 2 / 2.5 = 0.8.
    return std::exp(logSum / double(bins)) / (sum / double(bins));
}

}  // namespace assetgen
