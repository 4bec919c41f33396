/*
 * Reads the size a PNG declares and walks its chunk list without decompressing anything. read
 * looks at the fixed layout of the first 24 bytes; check builds on it, then tests the sides and
 * steps from chunk to chunk until IEND.
 */
#include "engine/render/PngHeader.h"

#include <algorithm>

namespace engine {

namespace {
constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// The signature, then the first chunk, IHDR: its length, its type, then width and height.
constexpr uint8_t kIhdr[4] = {'I', 'H', 'D', 'R'};
// 8 bytes of signature, 4 of length, 4 of type, then 4 each for width and height.
constexpr size_t kHeaderSize = 24;

// Bytes 0, 0, 1, 0 give 256. Each byte is widened before its shift so that the top one cannot run
// into a sign bit.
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

std::optional<PngHeader> PngHeader::check(const std::vector<uint8_t>& bytes, uint32_t maxSide,
                                          std::string& fault) {
    auto header = read(bytes);
    // A header from read means at least 24 bytes, so the length at 8 can be read. The PNG standard
    // fixes IHDR's data at 13 bytes.
    if (!header || bigEndian32(&bytes[8]) != 13) {
        fault = "not a PNG";
        return std::nullopt;
    }
    if (header->width == 0 || header->height == 0 || header->width > maxSide || header->height > maxSide) {
        fault = std::to_string(header->width) + " x " + std::to_string(header->height) + ", more than " +
                std::to_string(maxSide) + " a side";
        return std::nullopt;
    }
    constexpr size_t kFrame = 12;  // length, type and CRC around a chunk's data
    bool hasData = false;
    // Starts behind the signature. The length test below keeps `at` from passing the end, so the
    // unsigned subtraction cannot wrap.
    for (size_t at = 8; bytes.size() - at >= kFrame;) {
        const size_t length = bigEndian32(&bytes[at]);
        if (length > bytes.size() - at - kFrame) break;
        const uint8_t* type = &bytes[at + 4];
        if (std::equal(type, type + 4, "IDAT")) hasData = true;
        if (std::equal(type, type + 4, "IEND")) {
            if (!hasData) fault = "no picture data within the file";
            return hasData ? header : std::nullopt;
        }
        // IHDR with its 13 data bytes moves `at` from 8 to 33.
        at += kFrame + length;
    }
    fault = "its chunks do not end within the file";
    return std::nullopt;
}

}  // namespace engine
