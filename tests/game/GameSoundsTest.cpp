// Every sound the game names, and every one generated, sounds right: there, not silent, not clipped, at
// one loudness, quiet at its ends or (a loop) running from its end into its start without a jump; the
// dog's barks open with a burst of breath, as a dog's do.
#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "Flatness.h"
#include "Loudness.h"
#include "engine/base/Log.h"
#include "engine/sdl/SdlAudio.h"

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

// Every file sound-gen wrote, by name: the dog's voices are there for the reactions before any names them.
std::set<std::string> generatedSounds() {
    std::set<std::string> names;
    std::ifstream list(fs::path(PUPCARE_RES_DIR) / "sound-gen.list");
    for (std::string line; std::getline(list, line);)
        if (line.starts_with("musics/") && line.ends_with(".ogg"))
            names.insert(line.substr(7, line.size() - 11));
    return names;
}

struct Decoded {
    std::vector<float> samples;  // interleaved
    int channels = 0;
    int rate = 0;
    long loopLength = 0;  // frames, from the LOOPLENGTH comment; 0 when it does not loop
    size_t frames() const { return samples.size() / size_t(channels); }
};

Decoded decode(const fs::path& file) {
    Decoded d;
    OggVorbis_File vf;
    if (ov_fopen(file.c_str(), &vf) != 0) return d;
    const vorbis_info* info = ov_info(&vf, -1);
    d.channels = info->channels, d.rate = int(info->rate);
    const vorbis_comment* comment = ov_comment(&vf, -1);
    for (int i = 0; i < comment->comments; ++i) {
        const std::string tag(comment->user_comments[i], size_t(comment->comment_lengths[i]));
        if (tag.starts_with("LOOPLENGTH=")) d.loopLength = std::stol(tag.substr(11));
    }
    for (;;) {
        float** pcm = nullptr;
        int section = 0;
        const long n = ov_read_float(&vf, &pcm, 4096, &section);
        if (n <= 0) break;
        for (long i = 0; i < n; ++i)
            for (int c = 0; c < d.channels; ++c) d.samples.push_back(pcm[c][i]);
    }
    ov_clear(&vf);
    return d;
}

// The largest step from one sample to the next in frames [from, to) of channel c.
float largestStep(const Decoded& d, size_t from, size_t to, int c) {
    float step = 0;
    for (size_t i = from + 1; i < to; ++i)
        step = std::max(step, std::abs(d.samples[i * size_t(d.channels) + size_t(c)] -
                                       d.samples[(i - 1) * size_t(d.channels) + size_t(c)]));
    return step;
}

float loudestIn(const Decoded& d, size_t from, size_t to) {
    float peak = 0;
    for (size_t i = from * size_t(d.channels); i < to * size_t(d.channels); ++i)
        peak = std::max(peak, std::abs(d.samples[i]));
    return peak;
}

class GameSounds : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        std::set<std::string> names = namedSounds();
        names.merge(generatedSounds());
        for (const auto& name : names)
            sounds_[name] = decode(fs::path(PUPCARE_RES_DIR) / "musics" / (name + ".ogg"));
    }
    static std::map<std::string, Decoded> sounds_;
};
std::map<std::string, Decoded> GameSounds::sounds_;

TEST_F(GameSounds, EveryNamedSoundIsThereNotSilentNotClippedAndAtOneLoudness) {
    ASSERT_GT(sounds_.size(), 25u);
    for (const char* name : {"effect_wang", "effect_wang_2", "effect_wang_3", "switchLayer", "music_mainBGM"})
        EXPECT_TRUE(sounds_.count(name)) << name;
    std::vector<double> levels;
    uintmax_t total = 0;
    for (const auto& [name, d] : sounds_) {
        SCOPED_TRACE(name);
        ASSERT_GT(d.frames(), 0u) << "no readable musics/" << name << ".ogg";
        EXPECT_EQ(d.rate, 44100);
        // The writer holds peaks under -1 dBFS; the encoder's rounding may lift them a little.
        EXPECT_LT(assetgen::samplePeak(d.samples), 0.95f);
        const double loudness = assetgen::integratedLoudness(d.samples, d.channels, d.rate);
        ASSERT_TRUE(std::isfinite(loudness));
        levels.push_back(loudness);
        total += fs::file_size(fs::path(PUPCARE_RES_DIR) / "musics" / (name + ".ogg"));
    }
    std::vector<double> sorted = levels;
    std::sort(sorted.begin(), sorted.end());
    const double common = sorted[sorted.size() / 2];
    size_t i = 0;
    for (const auto& [name, d] : sounds_) EXPECT_NEAR(levels[i++], common, 2.0) << name;
    EXPECT_LT(total, 8u << 20);
}

// A sound that plays once starts and ends in near silence; one the game loops carries its loop length,
// which is the whole file, and its last 50 ms run into its first without a jump: the step across the
// seam is no bigger than the steps on either side of it.
TEST_F(GameSounds, NoneClicksAtItsEndsAndTheLoopsAreSeamless) {
    for (const auto& [name, d] : sounds_) {
        SCOPED_TRACE(name);
        if (d.frames() == 0) continue;
        const size_t edge = size_t(d.rate) / 1000, window = size_t(d.rate) / 20, n = d.frames();
        if (d.loopLength == 0) {
            EXPECT_FALSE(name.starts_with("music_")) << "music loops";
            EXPECT_LT(loudestIn(d, 0, edge), 0.02f);
            EXPECT_LT(loudestIn(d, n - edge, n), 0.02f);
            continue;
        }
        EXPECT_EQ(size_t(d.loopLength), n);
        for (int c = 0; c < d.channels; ++c) {
            const float seam =
                std::abs(d.samples[size_t(c)] - d.samples[(n - 1) * size_t(d.channels) + size_t(c)]);
            EXPECT_LE(seam, std::max(largestStep(d, n - window, n, c), largestStep(d, 0, window, c)));
        }
    }
}

TEST_F(GameSounds, TheMusicIsMonoAndLastsFortyToNinetySeconds) {
    for (const auto& [name, d] : sounds_) {
        if (!name.starts_with("music_")) continue;
        SCOPED_TRACE(name);
        EXPECT_EQ(d.channels, 1);
        EXPECT_GE(d.frames(), size_t(d.rate) * 40);
        EXPECT_LE(d.frames(), size_t(d.rate) * 90);
    }
}

// A bark opens with a burst of breath through the open mouth, noise across the spectrum, before the
// voice takes over: the first 30 ms of each take are far flatter than a stack of harmonics (white noise
// measures about 0.5, a tone or a steady buzz near 0).
TEST_F(GameSounds, EachBarkOpensWithABroadbandBurst) {
    const size_t window = 44100 * 30 / 1000;
    std::vector<float> noise(window), tone(window);
    uint32_t state = 1;
    for (size_t i = 0; i < window; ++i) {
        state = state * 1664525u + 1013904223u;
        noise[i] = float(state >> 8) / float(1u << 23) - 1;
        tone[i] = std::sin(6.2831853f * 646 * float(i) / 44100);
    }
    const double white = assetgen::spectralFlatness(noise.data(), window);
    EXPECT_GT(white, 0.3);
    EXPECT_LT(assetgen::spectralFlatness(tone.data(), window), 0.01);
    for (const char* name : {"effect_wang", "effect_wang_2", "effect_wang_3"}) {
        SCOPED_TRACE(name);
        const Decoded& d = sounds_.at(name);
        ASSERT_GE(d.frames(), window);
        const double flatness = assetgen::spectralFlatness(d.samples.data(), window);
        std::printf("%s: flatness of the first 30 ms %.3f (white noise %.3f)\n", name, flatness, white);
        EXPECT_GT(flatness, 0.1);
    }
}

// The desktop's SDL_mixer plays each of them: the effects as chunks, the music as a stream.
TEST_F(GameSounds, EveryOnePlaysThroughSdlMixer) {
    std::vector<std::string> log;
    engine::Log::setEcho(false);
    engine::Log::setSink([&](std::string_view line) { log.emplace_back(line); });
    {
        engine::SdlAudio audio;
        for (const auto& [name, d] : sounds_) {
            SCOPED_TRACE(name);
            const std::string file = (fs::path(PUPCARE_RES_DIR) / "musics" / (name + ".ogg")).string();
            EXPECT_NE(audio.playEffect(file, false), 0);
            if (!name.starts_with("music_")) continue;
            audio.playMusic(file, true);
            EXPECT_TRUE(audio.isMusicPlaying());
        }
        audio.stopAllEffects();
        audio.stopMusic();
    }
    engine::Log::setSink(nullptr);
    engine::Log::setEcho(true);
    EXPECT_TRUE(log.empty()) << log.front();
}

}  // namespace
