/*
 * Computes each easing curve from its arguments alone, without state.
 */
#include "engine/actions/Easing.h"

#include <cmath>
#include <numbers>

namespace engine::easing {

namespace {
constexpr float kOvershoot = 1.70158f;  // about a tenth past the end
constexpr float kHalfPi = std::numbers::pi_v<float> / 2;
}  // namespace

float backIn(float t) {
    // At t = 0.5 this is 0.25 * (1.35079 - 1.70158), about -0.088: behind the start.
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

float backOut(float t) {
    t -= 1;
    return t * t * ((kOvershoot + 1) * t + kOvershoot) + 1;
}

float exponentialInOut(float t) {
    // The formula gives 0.5 * 2^-10 at t = 0, so the ends are returned exactly.
    if (t <= 0 || t >= 1) return t;
    t *= 2;
    return t < 1 ? 0.5f * std::exp2(10 * (t - 1)) : 0.5f * (2 - std::exp2(-10 * (t - 1)));
}

float sineIn(float t) {
    return 1 - std::cos(t * kHalfPi);
}

float sineOut(float t) {
    return std::sin(t * kHalfPi);
}

float inOut(float t, float rate) {
    t *= 2;
    // With rate 2, 0.25 gives 0.125 and 0.75 mirrors it with 0.875.
    return t < 1 ? 0.5f * std::pow(t, rate) : 1 - 0.5f * std::pow(2 - t, rate);
}

}  // namespace engine::easing
