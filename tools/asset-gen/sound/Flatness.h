#pragma once

#include <cstddef>

namespace assetgen {

// Spectral flatness of n mono samples: the geometric mean of the power spectrum over its arithmetic
// mean (Hann window, one DFT of the n samples, DC left out). Near 0 for a tone or a stack of
// harmonics, about 0.5 for white noise; 0 for silence.
double spectralFlatness(const float* samples, size_t n);

}  // namespace assetgen
