#pragma once

#include <vector>

namespace assetgen {

// Puts interleaved stereo samples in a small warm room: a few fixed comb and all-pass echoes per side,
// nothing that changes with time, so a loop passed round it twice comes out seamless. A loop gets the
// echoes of its own end at its start; a sound that does not loop keeps its samples' length, its
// samples already ending in a release.
void addRoom(std::vector<float>& stereo, bool loop, float wet);

}  // namespace assetgen
