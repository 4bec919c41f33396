#pragma once

#include <cstdint>
#include <vector>

#include "SoundTable.h"

namespace assetgen {

inline constexpr int kSampleRate = 22050;

// The row's sound as 16-bit mono samples at kSampleRate, its loudest point at under half of full
// scale, so every sound is equally soft.
std::vector<int16_t> synthesise(const SoundRow& row);

}  // namespace assetgen
