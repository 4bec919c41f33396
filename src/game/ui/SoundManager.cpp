#include "game/ui/SoundManager.h"

#include <vector>

#include "engine/Backend.h"
#include "engine/Director.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/files/FileUtils.h"

namespace game {

namespace {

// A file that is not found goes to the player as named: it is silence there, with its log line.
std::string soundPath(const std::string& file) {
    std::string full = engine::Director::getInstance().getFileUtils().fullPathForFilename(file);
    return full.empty() ? file : full;
}

// The dog's voice. Where the game plays one of these files, one of its takes plays, a little higher or
// lower each time, so the dog does not answer twice with the same sound.
struct Takes {
    const char* file;
    std::vector<const char*> takes;
    float pitchSpread;  // the pitch varies by up to this fraction either way
};

const Takes kVoice[] = {
    {"musics/effect_wang.mp3",
     {"musics/effect_wang.mp3", "musics/effect_wang_2.mp3", "musics/effect_wang_3.mp3"},
     0.06f},
    {"musics/effect_happy_dog.mp3",
     {"musics/effect_happy_dog.mp3", "musics/effect_happy_dog_2.mp3", "musics/effect_happy_dog_3.mp3"},
     0.05f},
    {"musics/effect_carry_dog.mp3", {"musics/effect_carry_dog.mp3"}, 0.06f},
};

// A take and a pitch drawn from the game's one generator, for a file of the dog's voice.
engine::AudioEngine::Variation variationOf(const std::string& file) {
    for (const auto& voice : kVoice) {
        if (file != voice.file) continue;
        const auto pick = size_t(engine::Random::between(0, int(voice.takes.size()) - 1));
        return {soundPath(voice.takes[pick]), 1 + voice.pitchSpread * engine::Random::signedUnit()};
    }
    return {};
}

}  // namespace

SoundManager& SoundManager::instance() {
    static SoundManager manager;
    return manager;
}

engine::AudioEngine& SoundManager::audio() {
    return engine::Director::getInstance().getBackend().getAudio();
}

void SoundManager::setIsMusicOpen(bool open) {
    isMusicOpen = open;
    if (saver_) saver_(true, open);
}

void SoundManager::setIsEffectOpen(bool open) {
    isEffectOpen = open;
    if (saver_) saver_(false, open);
}

void SoundManager::playMusic(const std::string& file) {
    if (!isMusicOpen) return;
    audio().stopMusic();
    audio().stopAllEffects();
    audio().playMusic(soundPath(file), true);
}

void SoundManager::stopMusic() {
    audio().stopMusic();
}

void SoundManager::playEffect(const std::string& file, bool loop) {
    // Drawn whether or not effects are on, so the switch does not change the game's course.
    const auto variation = variationOf(file);
    if (!loop && isRetrigger(file)) return;
    if (isEffectOpen) audio().playEffect(soundPath(file), loop, variation);
}

void SoundManager::preloadEffect(const std::string& file) {
    if (isEffectOpen) audio().preloadEffect(soundPath(file));
}

engine::AudioEngine::EffectId SoundManager::playLoop(const std::string& file) {
    return isEffectOpen ? audio().playEffect(soundPath(file), true) : 0;
}

void SoundManager::fadeOutEffect(engine::AudioEngine::EffectId id, float seconds) {
    if (id != 0) audio().fadeOutEffect(id, seconds);
}

bool SoundManager::isRetrigger(const std::string& file) {
    const double now = engine::Director::getInstance().getTotalTime();
    auto [last, fresh] = lastStarts_.try_emplace(file, now);
    if (fresh) return false;
    if (now - last->second < kRetriggerSeconds) return true;
    last->second = now;
    return false;
}

void SoundManager::stopAllEffects() {
    audio().stopAllEffects();
}
void SoundManager::pauseBackgroundMusic() {
    audio().pauseMusic();
}

void SoundManager::resumeBackgroundMusic() {
    if (isMusicOpen) audio().resumeMusic();
}

void SoundManager::pauseAllEffects() {
    audio().pauseAllEffects();
}

void SoundManager::resumeAllEffects() {
    if (isEffectOpen) audio().resumeAllEffects();
}

void SoundManager::setMusicVolume(float volume) {
    audio().setMusicVolume(volume);
}

void SoundManager::reset() {
    isMusicOpen = true;
    isEffectOpen = true;
    lastStarts_.clear();
}

}  // namespace game
