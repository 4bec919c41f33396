#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace assetgen {

// Writes samples (interleaved, full scale 1) as an Ogg Vorbis file at a quality from -0.1 to 1.
// The stream's serial number is fixed, so the same samples make the same bytes. A loop carries the
// LOOPSTART and LOOPLENGTH comments (in frames), which players that loop read and we test by.
// Returns what went wrong, or "" on success.
std::string writeOgg(const std::filesystem::path& file, const std::vector<float>& samples, int channels,
                     int rate, float quality, bool loop);

}  // namespace assetgen
