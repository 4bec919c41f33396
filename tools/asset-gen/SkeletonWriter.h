#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "Lettering.h"
#include "SkeletonTable.h"

namespace assetgen {

// Turns skeleton rows into the engine's skeleton files: the data (.json), the atlas (.atlas) and its
// one page picture (.png), each piece painted once per drawing and size.
class SkeletonWriter {
  public:
    SkeletonWriter(const Lettering& lettering, std::filesystem::path outDir)
        : lettering_(lettering), outDir_(std::move(outDir)) {}

    // The three files of each row, relative to the output folder.
    static std::vector<std::string> paths(const std::vector<SkeletonRow>& rows);
    // One line per problem, naming the skeleton; empty when the rows are sound.
    std::vector<std::string> check(const std::vector<SkeletonRow>& rows) const;
    // Stops at the first failure and says what it was; empty on success.
    std::string write(const std::vector<SkeletonRow>& rows) const;

  private:
    std::string checkRow(const SkeletonRow& row) const;
    std::string writeRow(const SkeletonRow& row) const;

    const Lettering& lettering_;
    std::filesystem::path outDir_;
};

}  // namespace assetgen
