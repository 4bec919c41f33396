/*
 * Turns a particle plist into a checked emitter config, or into nothing with one log line. The
 * helpers fill absent keys with fallbacks, while read checks limits and throws a Fault at the
 * first problem, which it catches itself. The draw methods later pick random values around the
 * stored ones.
 */
#include "engine/particles/ParticleEmitterConfig.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/files/JsonFields.h"
#include "engine/files/PlistReader.h"

namespace engine {

namespace {

using jsonfields::Fault;

float numberIn(const nlohmann::json& dict, const std::string& key, float fallback) {
    return jsonfields::number(dict, key.c_str(), fallback, "");
}

// The spread comes from the same key with "Variance" added, and is 0 when absent.
ParticleEmitterConfig::Range rangeIn(const nlohmann::json& dict, const std::string& key, float fallback) {
    return {numberIn(dict, key, fallback), numberIn(dict, key + "Variance", 0)};
}

// The fallback works per channel too: a dict with only "red" gets it for the other three.
ParticleEmitterConfig::Color colorIn(const nlohmann::json& dict, const std::string& key, float fallback) {
    auto it = dict.find(key);
    if (it == dict.end()) return {fallback, fallback, fallback, fallback};
    if (!it->is_object()) throw Fault("has a \"" + key + "\" that is not a dict");
    return {numberIn(*it, "red", fallback), numberIn(*it, "green", fallback), numberIn(*it, "blue", fallback),
            numberIn(*it, "alpha", fallback)};
}

}  // namespace

float ParticleEmitterConfig::Range::draw() const {
    // Not clamped, so a variance larger than the value can give a negative result.
    return value + variance * Random::signedUnit();
}

ParticleEmitterConfig::Color ParticleEmitterConfig::ColorRange::draw() const {
    // Channels stay within 0 to 1: 0.9 with spread 0.3 and a draw of 1 would be 1.2 and becomes 1.
    auto one = [](float v, float spread) { return std::clamp(v + spread * Random::signedUnit(), 0.f, 1.f); };
    return {one(value.r, variance.r), one(value.g, variance.g), one(value.b, variance.b),
            one(value.a, variance.a)};
}

std::optional<ParticleEmitterConfig> ParticleEmitterConfig::read(const std::string& plistFile) {
    std::string fault;
    auto plist = PlistReader::read(plistFile, fault);
    try {
        if (!plist) throw Fault(fault);
        if (!plist->is_object()) throw Fault("is not a dict");
        const nlohmann::json& d = *plist;
        ParticleEmitterConfig c;
        c.maxParticles = jsonfields::wholeNumber(d, "maxParticles", 0, 0, kMostParticles, "");
        c.duration = numberIn(d, "duration", -1);
        c.life = rangeIn(d, "life", 1);
        if (c.life.value < 0) throw Fault("has a negative \"life\"");
        // By default the rate replaces particles as fast as they expire: 200 particles living 4
        // give 50. A life of 0 gives rate 0 instead of a division by zero.
        c.emissionRate = numberIn(d, "emissionRate", c.life.value > 0 ? c.maxParticles / c.life.value : 0);
        if (c.emissionRate < 0) throw Fault("has a negative \"emissionRate\"");
        // This covers the derived rate as well, so a very short life can fail here: 500 particles
        // living 0.01 give 50000.
        if (c.emissionRate > kMostEmissionRate)
            throw Fault("has an \"emissionRate\" above " + std::to_string(int(kMostEmissionRate)));
        c.speed = rangeIn(d, "speed", 0);
        c.angle = rangeIn(d, "angle", 90);
        c.gravity = {numberIn(d, "gravityX", 0), numberIn(d, "gravityY", 0)};
        c.positionVariance = {numberIn(d, "positionVarianceX", 0), numberIn(d, "positionVarianceY", 0)};
        c.startSize = rangeIn(d, "startSize", 16);
        c.endSize = rangeIn(d, "endSize", -1);
        // An end size of exactly -1 is the fallback and passes; other negative sizes are refused.
        if (c.startSize.value < 0 || (c.endSize.value < 0 && c.endSize.value != -1))
            throw Fault("has a negative size");
        c.startColor = {colorIn(d, "startColor", 1), colorIn(d, "startColorVariance", 0)};
        c.endColor = {colorIn(d, "endColor", 1), colorIn(d, "endColorVariance", 0)};
        auto texture = d.find("texture");
        if (texture == d.end() || !texture->is_string()) throw Fault("names no texture");
        c.texture = jsonfields::besides(plistFile, texture->get<std::string>());
        return c;
    } catch (const Fault& f) {
        // The fault text follows the file name, so each message is worded to continue that
        // sentence.
        Log::print("particle file \"", plistFile, "\" ", f.what());
        return std::nullopt;
    }
}

}  // namespace engine
