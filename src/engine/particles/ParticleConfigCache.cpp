/*
 * Looks up a particle file by name, reading it only when no result, good or bad, is held.
 */
#include "engine/particles/ParticleConfigCache.h"

namespace engine {

const std::optional<ParticleEmitterConfig>& ParticleConfigCache::get(const std::string& plistFile) {
    if (auto it = entries_.find(plistFile); it != entries_.end()) return it->second;
    return entries_[plistFile] = ParticleEmitterConfig::read(plistFile);
}

}  // namespace engine
