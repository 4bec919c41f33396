/*
 * Puts music and effects behind two on/off switches and hands the work to the backend's audio
 * engine. Changing a switch updates the flag and stores it as "1" or "0", but leaves sound that is
 * already playing alone, so a caller has to stop or resume it separately. Starting and resuming
 * obey the switches; stopping, pausing and setting the volume do not.
 */
#include "game/packages/managers/SoundManager.h"

#include "engine/Backend.h"
#include "engine/Director.h"
#include "engine/audio/AudioEngine.h"
#include "engine/files/FileUtils.h"
#include "game/app/manager/SQLDomain.h"
#include "game/app/manager/SQLManager.h"

namespace game {

namespace {

// A file that is not found goes to the player as named: it is silence there, with its log line.
std::string soundPath(const std::string& file) {
    std::string full = engine::Director::getInstance().getFileUtils().fullPathForFilename(file);
    return full.empty() ? file : full;
}

}  // namespace

SoundManager& SoundManager::instance() {
    static SoundManager manager;
    return manager;
}

engine::AudioEngine& SoundManager::audio() {
    return engine::Director::getInstance().getBackend().getAudio();
}

void SoundManager::save(const char* key, bool open) {
    SQLManager::saveUserData(key, open ? "1" : "0");
}

void SoundManager::setIsMusicOpen(bool open) {
    isMusicOpen = open;
    save(SQLDomain::DB_ID_USERDATA_ISMUSIC_OPEN_, open);
}

void SoundManager::setIsEffectOpen(bool open) {
    isEffectOpen = open;
    save(SQLDomain::DB_ID_USERDATA_ISEFFECT_OPEN_, open);
}

void SoundManager::playMusic(const std::string& file) {
    // With music off this returns before the two stops, so running effects play on.
    if (!isMusicOpen) return;
    audio().stopMusic();
    // A new track also cuts off the effects still sounding, looped ones included.
    audio().stopAllEffects();
    audio().playMusic(soundPath(file), true);
}

void SoundManager::stopMusic() {
    audio().stopMusic();
}

void SoundManager::playEffect(const std::string& file, bool loop) {
    if (isEffectOpen) audio().playEffect(soundPath(file), loop);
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
    // Only the flags in memory go back to on; unlike the setters, this saves nothing.
    isMusicOpen = true;
    isEffectOpen = true;
}

}  // namespace game
