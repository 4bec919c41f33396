#include "game/store/WalCheck.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using game::WalCheck;

namespace {

constexpr size_t kHeader = 32, kFrameHeader = 24;

// The write-ahead log of three saves, copied while its connection is still open (as a killed program
// leaves it), and its page size.
std::vector<uint8_t> logOfThreeSaves(uint32_t& pageSize) {
    const auto dir = std::filesystem::temp_directory_path() / ("pupcare-wal-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "db").string();
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    for (const char* statement :
         {"PRAGMA journal_mode=WAL", "PRAGMA wal_autocheckpoint=0", "CREATE TABLE user_data (key, content)",
          "INSERT INTO user_data VALUES ('enterGameTimes', '1')",
          "INSERT INTO user_data VALUES ('isMusicOpen', '0')"})
        sqlite3_exec(db, statement, nullptr, nullptr, nullptr);
    std::ifstream in(path + "-wal", std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    sqlite3_close(db);
    std::filesystem::remove_all(dir);
    pageSize = bytes.size() >= kHeader ? uint32_t(bytes[8]) << 24 | uint32_t(bytes[9]) << 16 |
                                             uint32_t(bytes[10]) << 8 | bytes[11]
                                       : 0;
    return bytes;
}

}  // namespace

// A log read frame by frame as SQLite reads it: a flipped bit in a frame or the header is damage (the
// frames before it still count), frames of an earlier log (both salts other) are its end, not damage.
TEST(WalCheck, TellsDamageFromTheEndOfTheLog) {
    uint32_t pageSize = 0;
    const std::vector<uint8_t> log = logOfThreeSaves(pageSize);
    ASSERT_GT(pageSize, 0u);
    const size_t frame = kFrameHeader + pageSize, frames = (log.size() - kHeader) / frame;
    ASSERT_GE(frames, 3u);
    const size_t last = kHeader + (frames - 1) * frame;
    auto changed = [&](size_t at, uint8_t flip) {
        std::vector<uint8_t> bytes = log;
        bytes[at] ^= flip;
        return bytes;
    };
    const struct {
        const char* label;
        std::vector<uint8_t> bytes;
        size_t frames;
        bool damaged;
    } cases[] = {
        {"as written", log, frames, false},
        {"no log", {}, 0, false},
        {"a bit of the last frame's page", changed(last + kFrameHeader + 100, 0x10), frames - 1, true},
        {"a bit of the second frame's header", changed(kHeader + frame + 4, 0x01), 1, true},
        {"one salt of the last frame", changed(last + 8, 0x01), frames - 1, true},
        {"a bit of the header", changed(12, 0x01), 0, true},
        {"cut inside the header", std::vector<uint8_t>(log.begin(), log.begin() + 20), 0, true},
        {"cut inside the last frame", std::vector<uint8_t>(log.begin(), log.begin() + long(last + 30)),
         frames - 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const WalCheck check = WalCheck::of(c.bytes);
        EXPECT_EQ(check.frames, c.frames);
        EXPECT_EQ(check.damaged, c.damaged);
    }
    // An earlier log's frame: both salts differ.
    std::vector<uint8_t> stale = log;
    for (size_t at : {last + 8, last + 12}) stale[at] ^= 0xff;
    const WalCheck check = WalCheck::of(stale);
    EXPECT_EQ(check.frames, frames - 1);
    EXPECT_FALSE(check.damaged);
}
