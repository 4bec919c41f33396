#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "SoundTable.h"

namespace assetgen {

// Every sound at one loudness, with headroom for its peaks.
inline constexpr double kTargetLoudness = -20;  // LUFS
inline constexpr float kPeakCeiling = 0.89f;    // -1 dBFS

// Renders the sound table's rows and writes them as Ogg Vorbis files into musics/: the short tunes in
// stereo, the music and the effects in mono, 44100 Hz, each normalised to kTargetLoudness. A sound that does
// not loop rises from and falls back to silence; a loop's end runs into its start.
class SoundWriter {
  public:
    SoundWriter(std::filesystem::path outDir, std::string soundFont)
        : outDir_(std::move(outDir)), soundFont_(std::move(soundFont)) {}

    // Every file the rows make, relative to the output folder.
    static std::vector<std::string> paths(const std::vector<SoundRow>& rows);
    // One line per problem, naming the row; empty when the rows are sound.
    static std::vector<std::string> check(const std::vector<SoundRow>& rows);
    // Stops at the first failure and says what it was; empty on success. `report` gets one line per
    // sound with its length, loudness and peak.
    std::string write(const std::vector<SoundRow>& rows, std::vector<std::string>& report) const;

  private:
    std::filesystem::path outDir_;
    std::string soundFont_;
};

}  // namespace assetgen
