#pragma once

#include <optional>
#include <string>
#include <unordered_map>

#include "engine/particles/ParticleEmitterConfig.h"

namespace engine {

// Particle files read once per name and shared by every system made of them. A broken file is
// remembered as broken, so it is reported once and not read again.
class ParticleConfigCache {
  public:
    // Nothing for a missing or broken file.
    const std::optional<ParticleEmitterConfig>& get(const std::string& plistFile);
    void clear() { entries_.clear(); }

  private:
    std::unordered_map<std::string, std::optional<ParticleEmitterConfig>> entries_;
};

}  // namespace engine
