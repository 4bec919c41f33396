#pragma once

#include <optional>
#include <string>

#include "engine/base/Geometry.h"

namespace engine {

// What a particle file says about its emitter (docs/particle-format.md).
struct ParticleEmitterConfig {
    // A value and how far each particle may stray from it either way.
    struct Range {
        float value = 0, variance = 0;
        float draw() const;
    };
    struct Color {
        float r = 1, g = 1, b = 1, a = 1;
    };
    struct ColorRange {
        Color value, variance;
        Color draw() const;
    };

    // What one system may cost: the game's own files stay far below these; a file beyond them is broken.
    static constexpr int kMostParticles = 5000;
    static constexpr float kMostEmissionRate = 50000;  // per second

    int maxParticles = 0;
    float duration = -1;     // seconds of emission; below 0: for ever
    float emissionRate = 0;  // particles per second
    Range life, speed, angle, startSize, endSize;
    ColorRange startColor, endColor;
    Vec2 gravity;
    Vec2 positionVariance;
    std::string texture;  // as found beside the file

    // Null, with one log line naming the file and the fault, for a missing or broken file.
    static std::optional<ParticleEmitterConfig> read(const std::string& plistFile);
};

}  // namespace engine
