#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/audio/AudioEngine.h"

namespace game {

// All of the game's sound: one looping music track and any number of effects, under two switches that
// are remembered between launches. The switches only gate what starts or resumes; turning one off
// stops nothing.
class SoundManager {
  public:
    static SoundManager& instance();

    // Keeps a switch that was set: the store installs itself here, since sound knows no store.
    using SwitchSaver = std::function<void(bool isMusic, bool open)>;
    void setSwitchSaver(SwitchSaver saver) { saver_ = std::move(saver); }

    // Set the switch and save it; a failed save is logged and the switch holds for this run.
    void setIsMusicOpen(bool open);
    void setIsEffectOpen(bool open);

    // Music on: stops the music and every effect, then loops the file. Music off: nothing at all.
    void playMusic(const std::string& file);
    void stopMusic();
    // The dog's barks and yips play one of their takes at a slightly varied pitch, drawn from the
    // game's random generator. A sound that is not a loop and started less than kRetriggerSeconds ago
    // is not started again: a child's mash stays a run of distinct sounds, not a roar, while ten taps
    // in a second are still ten sounds.
    void playEffect(const std::string& file, bool loop = false);
    // Decodes the effect ahead of its first play, which may come in a busy frame (while effects are on).
    void preloadEffect(const std::string& file);
    // A loop of the file, to be faded out by its id; 0 (nothing plays) while effects are off.
    engine::AudioEngine::EffectId playLoop(const std::string& file);
    void fadeOutEffect(engine::AudioEngine::EffectId id, float seconds);
    void stopAllEffects();
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    void pauseAllEffects();
    void resumeAllEffects();
    void setMusicVolume(float volume);

    // Both switches on again, as at creation; the saver stays.
    void reset();

    bool isMusicOpen = true;
    bool isEffectOpen = true;

    static constexpr double kRetriggerSeconds = 0.09;

  private:
    // Whether `file` started within kRetriggerSeconds; if not, now is kept as its last start.
    bool isRetrigger(const std::string& file);
    std::map<std::string, double> lastStarts_;
    SoundManager() = default;
    static engine::AudioEngine& audio();
    SwitchSaver saver_;
};

}  // namespace game
