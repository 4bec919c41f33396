#include "game/store/WalCheck.h"

namespace game {

namespace {

constexpr size_t kHeader = 32, kFrameHeader = 24;
constexpr uint32_t kMagic = 0x377f0682;  // the low bit says the checksum reads big-endian words

uint32_t bigEndian32(const uint8_t* p) {
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}

// SQLite's running checksum over `size` bytes (a multiple of 8), in words of the log's byte order.
void checksum(const uint8_t* p, size_t size, bool bigEndianWords, uint32_t sum[2]) {
    auto word = [bigEndianWords](const uint8_t* w) {
        return bigEndianWords ? bigEndian32(w)
                              : uint32_t(w[3]) << 24 | uint32_t(w[2]) << 16 | uint32_t(w[1]) << 8 | w[0];
    };
    for (size_t at = 0; at + 8 <= size; at += 8) {
        sum[0] += word(p + at) + sum[1];
        sum[1] += word(p + at + 4) + sum[0];
    }
}

}  // namespace

WalCheck WalCheck::of(const std::vector<uint8_t>& bytes) {
    WalCheck check;
    if (bytes.empty()) return check;
    const uint8_t* header = bytes.data();
    const uint32_t magic = bytes.size() >= kHeader ? bigEndian32(header) : 0;
    const uint32_t pageSize = bytes.size() >= kHeader ? bigEndian32(header + 8) : 0;
    const bool bigEndianWords = magic & 1;
    uint32_t sum[2] = {0, 0};
    if ((magic & ~1u) == kMagic) checksum(header, 24, bigEndianWords, sum);
    if ((magic & ~1u) != kMagic || pageSize < 512 || pageSize > 65536 || (pageSize & (pageSize - 1)) ||
        sum[0] != bigEndian32(header + 24) || sum[1] != bigEndian32(header + 28)) {
        check.damaged = true;
        return check;
    }
    const uint32_t salt1 = bigEndian32(header + 16), salt2 = bigEndian32(header + 20);
    for (size_t at = kHeader; bytes.size() - at >= kFrameHeader + pageSize; at += kFrameHeader + pageSize) {
        const uint8_t* frame = header + at;
        const bool salt1Matches = bigEndian32(frame + 8) == salt1,
                   salt2Matches = bigEndian32(frame + 12) == salt2;
        // An earlier log's frame differs in both salts (each restart draws a new second one).
        if (!salt1Matches && !salt2Matches) return check;
        uint32_t frameSum[2] = {sum[0], sum[1]};
        checksum(frame, 8, bigEndianWords, frameSum);
        checksum(frame + kFrameHeader, pageSize, bigEndianWords, frameSum);
        if (!salt1Matches || !salt2Matches || bigEndian32(frame) == 0 ||
            frameSum[0] != bigEndian32(frame + 16) || frameSum[1] != bigEndian32(frame + 20)) {
            check.damaged = true;
            return check;
        }
        sum[0] = frameSum[0], sum[1] = frameSum[1];
        ++check.frames;
    }
    return check;
}

}  // namespace game
