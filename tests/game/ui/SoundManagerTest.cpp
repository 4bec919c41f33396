#include "game/ui/SoundManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Random.h"
#include "engine/files/FileUtils.h"
#include "game/store/SQLDomain.h"
#include "game/store/SQLManager.h"
#include "support/GameHarness.h"

using game::SoundManager;

namespace {

using Calls = std::vector<std::string>;

// The audio calls since the last look, as "what path loop".
Calls takeCalls(test::GameHarness& h) {
    Calls out;
    for (const auto& c : h.backend().audio().calls())
        out.push_back(c.what + (c.path.empty() ? "" : " " + c.path) + (c.loop ? " loop" : ""));
    h.backend().audio().clearCalls();
    return out;
}

}  // namespace

TEST(SoundManager, PlayMusicStopsAllSoundThenLoopsTheTrackAgainFromTheStart) {
    test::GameHarness h;
    std::filesystem::create_directories(h.writablePath() + "musics");
    std::ofstream(h.writablePath() + "musics/found.mp3") << "x";
    h.director().getFileUtils().addSearchPath(h.writablePath());
    const std::string found = h.writablePath() + "musics/found.mp3";
    SoundManager& sound = SoundManager::instance();

    sound.playEffect("sounds/lap.mp3", true);
    sound.playMusic("musics/found.mp3");
    sound.playMusic("musics/found.mp3");
    sound.playEffect("sounds/click.mp3");
    EXPECT_EQ(takeCalls(h), (Calls{"playEffect sounds/lap.mp3 loop", "stopMusic", "stopAllEffects",
                                   "playMusic " + found + " loop", "stopMusic", "stopAllEffects",
                                   "playMusic " + found + " loop", "playEffect sounds/click.mp3"}));
}

TEST(SoundManager, WithMusicOffNothingStartsOrResumesButPauseAndStopStillWork) {
    test::GameHarness h;
    SoundManager& sound = SoundManager::instance();
    sound.playMusic("musics/a.mp3");
    sound.playEffect("sounds/lap.mp3", true);
    takeCalls(h);

    sound.setIsMusicOpen(false);
    EXPECT_TRUE(takeCalls(h).empty());  // the music goes on
    sound.playMusic("musics/b.mp3");
    EXPECT_TRUE(takeCalls(h).empty());  // and so does the effect
    sound.pauseBackgroundMusic();
    sound.resumeBackgroundMusic();
    sound.pauseAllEffects();
    sound.resumeAllEffects();
    sound.stopMusic();
    EXPECT_EQ(takeCalls(h), (Calls{"pauseMusic", "pauseAllEffects", "resumeAllEffects", "stopMusic"}));

    sound.setIsMusicOpen(true);
    sound.resumeBackgroundMusic();
    EXPECT_EQ(takeCalls(h), (Calls{"resumeMusic"}));
}

TEST(SoundManager, WithEffectsOffNoEffectStartsOrResumes) {
    test::GameHarness h;
    SoundManager& sound = SoundManager::instance();
    sound.setIsEffectOpen(false);
    sound.playEffect("sounds/shower.mp3", true);
    sound.playEffect("sounds/click.mp3");
    sound.pauseAllEffects();
    sound.resumeAllEffects();
    sound.stopAllEffects();
    sound.playMusic("musics/a.mp3");
    EXPECT_EQ(takeCalls(h), (Calls{"pauseAllEffects", "stopAllEffects", "stopMusic", "stopAllEffects",
                                   "playMusic musics/a.mp3 loop"}));
}

TEST(SoundManager, TheSwitchesAreRememberedAcrossARestart) {
    test::GameHarness h;
    game::SQLManager::getInstance();  // the store installs itself as the switches' saver
    SoundManager& sound = SoundManager::instance();
    sound.setIsMusicOpen(false);
    sound.setIsEffectOpen(false);
    sound.setIsEffectOpen(true);

    game::SQLManager::reset();
    sound.reset();
    sound.isEffectOpen = false;  // only the stored value may turn it back on
    game::SQLManager::getInstance().readAll(game::SQLDomain::SQL_TABLESETS_::USERDATA_);
    EXPECT_FALSE(sound.isMusicOpen);
    EXPECT_TRUE(sound.isEffectOpen);
}

// The dog's bark plays one of its takes at a pitch a few per cent either way, drawn from the game's one
// generator: the same seed gives the same barks, and turning effects off does not change what is drawn.
TEST(SoundManager, TheBarkPlaysOneOfItsTakesAtAPitchFromTheGamesGenerator) {
    test::GameHarness h;
    SoundManager& sound = SoundManager::instance();
    const std::string bark = "musics/effect_wang.mp3";
    auto barks = [&](int count) {
        std::vector<std::pair<std::string, float>> heard;
        h.backend().audio().clearCalls();
        for (int i = 0; i < count; ++i) {
            sound.playEffect(bark);
            h.advance(0.1f);  // past the retrigger guard
        }
        for (const auto& c : h.backend().audio().calls()) {
            EXPECT_EQ(c.path, bark);
            heard.emplace_back(c.variation.take, c.variation.pitch);
        }
        return heard;
    };
    engine::Random::seed(7);
    const auto first = barks(40);
    std::set<std::string> takes;
    std::set<float> pitches;
    for (const auto& [take, pitch] : first) {
        takes.insert(take);
        pitches.insert(pitch);
        EXPECT_GE(pitch, 0.94f);
        EXPECT_LE(pitch, 1.06f);
    }
    EXPECT_EQ(takes, (std::set<std::string>{"musics/effect_wang.mp3", "musics/effect_wang_2.mp3",
                                            "musics/effect_wang_3.mp3"}));
    EXPECT_GT(pitches.size(), 30u);

    engine::Random::seed(7);
    EXPECT_EQ(barks(40), first);

    engine::Random::seed(7);
    sound.setIsEffectOpen(false);
    EXPECT_TRUE(barks(1).empty());
    sound.setIsEffectOpen(true);
    EXPECT_EQ(barks(1).front(), first[1]);

    h.backend().audio().clearCalls();
    sound.playEffect("musics/effect_click_btn.mp3");
    const auto& click = h.backend().audio().calls().front();
    EXPECT_EQ(click.variation.take, "");
    EXPECT_EQ(click.variation.pitch, 1.f);
}

// A sound started again within its retrigger time is left out, however often it is asked for, while
// other sounds, loops and a start ten times a second all play.
TEST(SoundManager, ASoundRestartedWithinItsRetriggerTimeIsLeftOutButTenASecondAllPlay) {
    test::GameHarness h;
    SoundManager& sound = SoundManager::instance();
    const std::string chime = "musics/effect_tap_sparkle.mp3";
    auto started = [&](const std::string& file) {
        int n = 0;
        for (const auto& c : h.backend().audio().calls()) n += c.what == "playEffect" && c.path == file;
        return n;
    };
    for (int i = 0; i < 5; ++i) sound.playEffect(chime);
    sound.playEffect("musics/effect_prop_sun.mp3");
    sound.playEffect(chime, true);
    EXPECT_EQ(started(chime), 2);  // the first, and the loop
    EXPECT_EQ(started("musics/effect_prop_sun.mp3"), 1);

    h.backend().audio().clearCalls();
    for (int i = 0; i < 10; ++i) {
        h.advance(0.1f);
        sound.playEffect(chime);
        sound.playEffect(chime);  // the mash within the same frame
    }
    EXPECT_EQ(started(chime), 10);
}
