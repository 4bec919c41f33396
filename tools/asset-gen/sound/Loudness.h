#pragma once

#include <vector>

namespace assetgen {

// Loudness as EBU R128 measures it (ITU-R BS.1770: K-weighting, 400 ms blocks overlapping by 75%,
// an absolute gate at -70 LUFS and a relative one 10 LU below the ungated level), in LUFS.
// `samples` are interleaved, full scale 1. A sound shorter than one block is measured as one block
// of its own length, so a click counts by how loud it is while it sounds. -inf for silence.
double integratedLoudness(const std::vector<float>& samples, int channels, int rate);

// The largest absolute sample.
float samplePeak(const std::vector<float>& samples);

}  // namespace assetgen
