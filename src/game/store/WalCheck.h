#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace game {

// What SQLite will make of a write-ahead log, read as it reads one: the frames it takes (each checked
// against the running checksum and the log's salts), and whether the first frame it stops at was
// damaged rather than left over from an earlier log. SQLite drops a damaged frame and every save after
// it without a word; the store says so.
struct WalCheck {
    size_t frames = 0;     // frames that will be read
    bool damaged = false;  // a frame (or the header) of this log failed its checksum

    static WalCheck of(const std::vector<uint8_t>& bytes);
};

}  // namespace game
