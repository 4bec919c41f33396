#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "SoundTable.h"

namespace assetgen {

// Writes the sound table's rows as WAV files (16-bit PCM mono) into musics/.
class SoundWriter {
  public:
    explicit SoundWriter(std::filesystem::path outDir) : outDir_(std::move(outDir)) {}

    // Every file the rows make, relative to the output folder.
    static std::vector<std::string> paths(const std::vector<SoundRow>& rows);
    // One line per problem, naming the row; empty when the rows are sound.
    static std::vector<std::string> check(const std::vector<SoundRow>& rows);
    // Stops at the first failure and says what it was; empty on success.
    std::string write(const std::vector<SoundRow>& rows) const;

  private:
    std::filesystem::path outDir_;
};

}  // namespace assetgen
