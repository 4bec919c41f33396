#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "IconTable.h"

namespace assetgen {

// Paints the icon table's rows: the puppy's face ("puppy" of Drawing.cpp) on a sky-blue ground.
class IconWriter {
  public:
    explicit IconWriter(std::filesystem::path outDir) : outDir_(std::move(outDir)) {}

    // Every file the rows make, relative to the output folder.
    static std::vector<std::string> paths(const std::vector<IconRow>& rows);
    // One line per problem, naming the row; empty when the rows are sound.
    static std::vector<std::string> check(const std::vector<IconRow>& rows);
    // Stops at the first failure and says what it was; empty on success.
    std::string write(const std::vector<IconRow>& rows) const;

  private:
    std::filesystem::path outDir_;
};

}  // namespace assetgen
