#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace test {

// A well-formed PNG of width x height transparent pixels, as a file or a download holds it.
std::string pngBytes(unsigned width, unsigned height);
std::vector<uint8_t> pngData(unsigned width, unsigned height);
// Writes pngBytes to `file`, making its folder.
void writePng(const std::string& file, unsigned width, unsigned height);

}  // namespace test

namespace test {

// Offsets in pngBytes of the values a broken file changes: the header's width and height, and the
// declared length of the picture data.
constexpr size_t kPngWidthAt = 16, kPngHeightAt = 20, kPngDataLengthAt = 33;
// The same bytes with the big-endian 32-bit value at `offset` replaced.
std::string with32At(std::string png, size_t offset, uint32_t value);

}  // namespace test
