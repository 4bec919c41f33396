#include "engine/render/PngHeader.h"

#include <algorithm>

namespace engine {

namespace {
constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// The signature, then the first chunk, IHDR: its length, its type, then width and height.
constexpr uint8_t kIhdr[4] = {'I', 'H', 'D', 'R'};
constexpr size_t kHeaderSize = 24;

uint32_t bigEndian32(const uint8_t* p) {
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}
}  // namespace

std::optional<PngHeader> PngHeader::read(const std::vector<uint8_t>& bytes) {
    if (bytes.size() < kHeaderSize || !std::equal(kSignature, kSignature + 8, bytes.begin()) ||
        !std::equal(kIhdr, kIhdr + 4, bytes.begin() + 12))
        return std::nullopt;
    return PngHeader{bigEndian32(&bytes[16]), bigEndian32(&bytes[20])};
}

}  // namespace engine
