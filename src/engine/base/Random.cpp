/*
 * Draws every number from one shared generator, so seeding restarts the sequence for all callers.
 */
#include "engine/base/Random.h"

namespace engine {

std::mt19937& Random::generator() {
    static std::mt19937 gen(5489u);
    return gen;
}

void Random::seed(std::uint32_t value) {
    generator().seed(value);
}

int Random::between(int low, int high) {
    // Returns without drawing, so the sequence does not advance.
    if (high <= low) return low;
    return std::uniform_int_distribution<int>(low, high)(generator());
}

float Random::unit() {
    return std::uniform_real_distribution<float>(0.0f, 1.0f)(generator());
}

}  // namespace engine
