#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "EffectTable.h"
#include "Lettering.h"

namespace assetgen {

// Writes the particle emitters and the armatures of the effect tables.
class EffectWriter {
  public:
    EffectWriter(const Lettering& lettering, std::filesystem::path outDir)
        : lettering_(lettering), outDir_(std::move(outDir)) {}

    // Every file the rows make, relative to the output folder.
    static std::vector<std::string> paths(const std::vector<ParticleRow>& particles,
                                          const std::vector<ArmatureRow>& armatures);
    // One line per problem, naming the row; empty when the rows are sound.
    std::vector<std::string> check(const std::vector<ParticleRow>& particles,
                                   const std::vector<ArmatureRow>& armatures) const;
    // Stops at the first failure and says what it was; empty on success.
    std::string write(const std::vector<ParticleRow>& particles,
                      const std::vector<ArmatureRow>& armatures) const;

  private:
    static std::string checkParticle(const ParticleRow& row);
    std::string checkArmature(const ArmatureRow& row) const;
    std::string writeParticle(const ParticleRow& row) const;
    std::string writeArmature(const ArmatureRow& row, const std::string& dir) const;

    const Lettering& lettering_;
    std::filesystem::path outDir_;
};

}  // namespace assetgen
