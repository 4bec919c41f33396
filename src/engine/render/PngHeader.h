#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// The largest picture side the engine takes, from a file or a download: every picture of the game is
// far smaller, and a picture this size already costs 64 MB of pixels.
constexpr uint32_t kMostPictureSide = 4096;

// The size a PNG declares in its header, read without decoding the picture: a decoder sets aside
// width x height pixels before it reads any of them.
class PngHeader {
  public:
    // Nothing for bytes that do not begin as a PNG.
    static std::optional<PngHeader> read(const std::vector<uint8_t>& bytes);
    // The header of a PNG fit to hand to a decoder, or nothing with `fault` saying why: no side is 0 or
    // beyond `maxSide`, and every chunk up to IEND lies within the bytes. A chunk claiming more than
    // the file holds would keep a decoder reading long after the data ran out.
    static std::optional<PngHeader> check(const std::vector<uint8_t>& bytes, uint32_t maxSide,
                                          std::string& fault);

    uint32_t width = 0;
    uint32_t height = 0;
};

}  // namespace engine
