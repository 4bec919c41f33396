#pragma once

namespace engine::easing {

// Easing curves: each maps the fraction of time gone, in [0, 1], to the fraction of the change made.
// Back curves overshoot; the others stay within [0, 1].
float backIn(float t);
float backOut(float t);
float exponentialInOut(float t);
float sineIn(float t);
float sineOut(float t);
// Slow at both ends (rate above 1) or fast at both ends (rate below 1).
float inOut(float t, float rate);

}  // namespace engine::easing
