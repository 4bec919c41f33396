// Every sound the game names has a generated WAV beside it, in the format the generator promises.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

// The file names (without ".mp3") of every MP3 a string in the game's sources names.
std::set<std::string> namedSounds() {
    std::set<std::string> names;
    const std::regex literal(R"re("(?:[^"\\]*/)?([^"/\\]+)\.mp3")re");
    for (const auto& entry : fs::recursive_directory_iterator(PUPCARE_SOURCE_DIR "/src/game")) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path());
        const std::string text((std::istreambuf_iterator<char>(in)), {});
        for (std::sregex_iterator it(text.begin(), text.end(), literal), end; it != end; ++it)
            names.insert((*it)[1]);
    }
    return names;
}

uint32_t le(const std::string& bytes, size_t at, int size) {
    uint32_t v = 0;
    for (int i = size - 1; i >= 0; --i) v = (v << 8) | uint8_t(bytes[at + size_t(i)]);
    return v;
}

TEST(GameSounds, EveryNamedSoundHasASmallMonoWav) {
    const auto names = namedSounds();
    ASSERT_GT(names.size(), 20u);
    EXPECT_TRUE(names.count("effect_wang") && names.count("switchLayer"));
    uintmax_t total = 0;
    for (const auto& name : names) {
        SCOPED_TRACE(name);
        const fs::path file = fs::path(PUPCARE_RES_DIR) / "musics" / (name + ".wav");
        std::ifstream in(file, std::ios::binary);
        ASSERT_TRUE(in) << file;
        const std::string wav((std::istreambuf_iterator<char>(in)), {});
        ASSERT_GT(wav.size(), 44u);
        EXPECT_EQ(wav.substr(0, 4) + wav.substr(8, 8) + wav.substr(36, 4), "RIFFWAVEfmt data");
        EXPECT_EQ(le(wav, 20, 2), 1u);  // PCM
        EXPECT_EQ(le(wav, 22, 2), 1u);  // mono
        EXPECT_EQ(le(wav, 24, 4), 22050u);
        EXPECT_EQ(le(wav, 34, 2), 16u);  // bits
        EXPECT_EQ(le(wav, 40, 4), wav.size() - 44);
        total += wav.size();
    }
    EXPECT_LT(total, 2u << 20);
}

}  // namespace
