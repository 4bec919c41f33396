#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

#include "engine/base/Log.h"
#include "engine/sdl/SdlAudio.h"

using namespace engine;

namespace {

// A second of silence as a 16-bit mono WAV file.
std::string writeWav(const std::filesystem::path& path) {
    const uint32_t rate = 22050, bytes = rate * 2;
    auto u32 = [](std::ofstream& o, uint32_t v) { o.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [](std::ofstream& o, uint16_t v) { o.write(reinterpret_cast<const char*>(&v), 2); };
    std::ofstream o(path, std::ios::binary);
    o.write("RIFF", 4), u32(o, 36 + bytes), o.write("WAVEfmt ", 8), u32(o, 16), u16(o, 1), u16(o, 1);
    u32(o, rate), u32(o, rate * 2), u16(o, 2), u16(o, 16), o.write("data", 4), u32(o, bytes);
    std::vector<char> silence(bytes, 0);
    o.write(silence.data(), bytes);
    return path.string();
}

class SdlAudioTest : public ::testing::Test {
  protected:
    SdlAudioTest() {
        // Plays into nothing, on any machine.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        Log::setEcho(false);
        Log::setSink([this](std::string_view line) { log.emplace_back(line); });
        std::filesystem::create_directories(folder);
    }
    ~SdlAudioTest() override {
        Log::setSink(nullptr);
        Log::setEcho(true);
        std::filesystem::remove_all(folder);
    }
    std::filesystem::path folder = std::filesystem::temp_directory_path() / "pupcare-audio-test";
    std::vector<std::string> log;
};

TEST_F(SdlAudioTest, ManyEffectsAtOnceAndMissingFilesAreSilence) {
    SdlAudio audio;
    ASSERT_TRUE(log.empty()) << log.front();
    std::string wav = writeWav(folder / "pop.wav");
    std::vector<AudioEngine::EffectId> ids;
    for (int i = 0; i < 40; ++i) ids.push_back(audio.playEffect(wav, true));
    for (auto id : ids) EXPECT_NE(id, 0);
    EXPECT_EQ(std::set<AudioEngine::EffectId>(ids.begin(), ids.end()).size(), ids.size());
    audio.stopEffect(ids[3]);
    audio.stopEffect(ids[3]);
    audio.stopAllEffects();

    EXPECT_EQ(audio.playEffect((folder / "none.wav").string(), false), 0);
    audio.playEffect((folder / "none.wav").string(), false);
    audio.playMusic((folder / "none.mp3").string(), true);
    EXPECT_FALSE(audio.isMusicPlaying());
    EXPECT_EQ(log, (std::vector<std::string>{"missing sound: " + (folder / "none.wav").string(),
                                             "missing sound: " + (folder / "none.mp3").string()}));

    audio.playMusic(wav, true);
    EXPECT_TRUE(audio.isMusicPlaying());
    audio.pauseMusic();
    EXPECT_FALSE(audio.isMusicPlaying());
    audio.resumeMusic();
    EXPECT_TRUE(audio.isMusicPlaying());
    audio.stopMusic();
    EXPECT_FALSE(audio.isMusicPlaying());
}

}  // namespace
