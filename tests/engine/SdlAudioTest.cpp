#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include <unistd.h>

#include "engine/Director.h"
#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/headless/HeadlessAudio.h"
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
        Log::setEcho(false);
        Log::setSink([this](std::string_view line) { log.emplace_back(line); });
        std::filesystem::create_directories(folder);
    }
    ~SdlAudioTest() override {
        Log::setSink(nullptr);
        Log::setEcho(true);
        std::filesystem::remove_all(folder);
    }
    // One folder per test and process: ctest runs them side by side, and other builds' runs too.
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("pupcare-audio-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
         "-" + std::to_string(getpid()));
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
    // A folder in a sound's place is no sound either.
    std::filesystem::create_directories(folder / "folder.wav");
    audio.playEffect((folder / "folder.wav").string(), false);
    audio.playEffect((folder / "folder.wav").string(), false);
    EXPECT_EQ(log, (std::vector<std::string>{"missing sound: " + (folder / "none.wav").string(),
                                             "missing sound: " + (folder / "none.mp3").string(),
                                             "missing sound: " + (folder / "folder.wav").string()}));

    audio.playMusic(wav, true);
    EXPECT_TRUE(audio.isMusicPlaying());
    audio.pauseMusic();
    EXPECT_FALSE(audio.isMusicPlaying());
    audio.resumeMusic();
    EXPECT_TRUE(audio.isMusicPlaying());
    audio.stopMusic();
    EXPECT_FALSE(audio.isMusicPlaying());
}

// The game names MP3 files; a WAV beside one plays in its place, while everything said and recorded
// keeps the asked name. A bare name is found along the search paths, as the game's are.
TEST_F(SdlAudioTest, AWavStandsInForAMissingFileUnderTheAskedName) {
    writeWav(folder / "woof.wav");
    FileUtils& files = Director::getInstance().getFileUtils();
    const auto searchPaths = files.getSearchPaths();
    files.addSearchPath(folder.string() + "/", true);
    for (const std::string& asked : {(folder / "woof.mp3").string(), std::string("woof.mp3")}) {
        SCOPED_TRACE(asked);
        SdlAudio audio;
        EXPECT_NE(audio.playEffect(asked, false), 0);
        audio.playMusic(asked, true);
        EXPECT_TRUE(audio.isMusicPlaying());

        HeadlessAudio headless;
        headless.playEffect(asked, false);
        headless.playMusic(asked, true);
        EXPECT_EQ(headless.calls().front().path, asked);
        EXPECT_EQ(headless.currentMusic(), asked);
        EXPECT_TRUE(log.empty()) << log.front();

        headless.playEffect("bark.mp3", false);
        headless.playMusic("bark.mp3", true);
        EXPECT_EQ(log, std::vector<std::string>{"missing sound: bark.mp3"});
        log.clear();
    }
    files.setSearchPaths(searchPaths);
}

// Another take at another pitch plays in the asked sound's place; a missing take is silence, reported
// under its own name.
TEST_F(SdlAudioTest, AnEffectPlaysAnotherTakeAtAShiftedPitch) {
    SdlAudio audio;
    const std::string asked = writeWav(folder / "bark.wav"), take = writeWav(folder / "bark_2.wav");
    for (float pitch : {0.95f, 1.f, 1.05f, 1.05f})
        EXPECT_NE(audio.playEffect(asked, false, {take, pitch}), 0);
    EXPECT_TRUE(log.empty()) << log.front();
    const std::string missing = (folder / "bark_3.wav").string();
    EXPECT_EQ(audio.playEffect(asked, false, {missing, 1.02f}), 0);
    EXPECT_EQ(log, std::vector<std::string>{"missing sound: " + missing});
}

// The browser build downloads its sounds after the game starts: an effect played before its file came
// is silence, and plays once the file is there.
TEST_F(SdlAudioTest, AnEffectPlayedBeforeItsFileCamePlaysOnceItHas) {
    SdlAudio audio;
    const std::string later = (folder / "later.wav").string();
    EXPECT_EQ(audio.playEffect(later, false), 0);
    writeWav(later);
    EXPECT_NE(audio.playEffect(later, false), 0);
    EXPECT_EQ(log, std::vector<std::string>{"missing sound: " + later});
}

// An effect decoded ahead plays from what was decoded: its file may go (or never be read again). One
// asked ahead before its file came is no line and is decoded once the file is there.
TEST_F(SdlAudioTest, AnEffectDecodedAheadPlaysFromWhatWasDecoded) {
    SdlAudio audio;
    const std::string early = writeWav(folder / "early.wav"), late = (folder / "late.wav").string();
    audio.preloadEffect(early);
    std::filesystem::remove(early);
    EXPECT_NE(audio.playEffect(early, false), 0);

    audio.preloadEffect(late);
    EXPECT_TRUE(log.empty()) << log.front();
    writeWav(late);
    audio.preloadEffect(late);
    std::filesystem::remove(late);
    EXPECT_NE(audio.playEffect(late, false), 0);
    EXPECT_TRUE(log.empty()) << log.front();
}

}  // namespace

// The browser build downloads its music after the game starts: a tune asked for before its file came
// starts when it comes, unless something since has stopped it; a pause in between holds it paused.
TEST_F(SdlAudioTest, MusicAskedForBeforeItsFileCameStartsWhenItComes) {
    struct Case {
        const char* name;
        void (*between)(SdlAudio&);
        bool playing, paused;
    };
    const Case cases[] = {
        {"nothing between", [](SdlAudio&) {}, true, false},
        {"stopped", [](SdlAudio& a) { a.stopMusic(); }, false, false},
        {"paused", [](SdlAudio& a) { a.pauseMusic(); }, false, true},
        {"paused and resumed",
         [](SdlAudio& a) {
             a.pauseMusic();
             a.resumeMusic();
         },
         true, false},
    };
    SdlAudio audio;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto tune = folder / (std::string("tune-") + std::to_string(&c - cases) + ".wav");
        audio.playMusic(tune.string(), true);
        audio.playArrivedMusic(0);  // not there yet: nothing
        EXPECT_FALSE(audio.isMusicPlaying());
        c.between(audio);
        writeWav(tune);
        audio.playArrivedMusic(0);
        EXPECT_EQ(audio.isMusicPlaying(), c.playing);
        if (c.paused) {
            audio.resumeMusic();
            EXPECT_TRUE(audio.isMusicPlaying());
        }
        audio.stopMusic();
    }
}

// A browser's audio device opens at the first touch: effects before it are silence, the tune asked for
// starts when it opens (held paused if a pause came in between), and a second open changes nothing.
TEST_F(SdlAudioTest, ADeviceOpenedLaterStartsTheMusicAskedForBefore) {
    const std::string tune = writeWav(folder / "tune.wav");
    for (bool pausedBefore : {false, true}) {
        SCOPED_TRACE(pausedBefore ? "paused before" : "asked for");
        SdlAudio audio(SdlAudio::Opening::AtOpen);
        EXPECT_EQ(audio.playEffect(tune, false), 0);
        audio.playMusic(tune, true);
        if (pausedBefore) audio.pauseMusic();
        EXPECT_FALSE(audio.isMusicPlaying());
        audio.open(0);
        EXPECT_EQ(audio.isMusicPlaying(), !pausedBefore);
        audio.resumeMusic();
        audio.open(0);
        EXPECT_TRUE(audio.isMusicPlaying());
        EXPECT_NE(audio.playEffect(tune, false), 0);
    }
}
