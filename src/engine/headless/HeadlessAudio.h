#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioEngine.h"

namespace engine {

// Plays nothing and remembers what it was asked, for tests and scripted runs; a file that is not there
// is reported as the real backend does.
class HeadlessAudio : public AudioEngine {
  public:
    struct Call {
        std::string what;  // "playMusic", "playEffect", "stopMusic", ...
        std::string path;
        bool loop = false;
        Variation variation = {};  // of an effect
    };

    void playMusic(const std::string& path, bool loop) override;
    void stopMusic() override;
    void pauseMusic() override;
    void resumeMusic() override;
    bool isMusicPlaying() const override { return musicPlaying_; }
    void setMusicVolume(float volume) override;
    using AudioEngine::playEffect;
    EffectId playEffect(const std::string& path, bool loop, const Variation& variation) override;
    void stopEffect(EffectId id) override;
    void fadeOutEffect(EffectId id, float seconds) override;
    void stopAllEffects() override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void setEffectsVolume(float volume) override;

    const std::vector<Call>& calls() const { return calls_; }
    void clearCalls() { calls_.clear(); }
    const std::string& currentMusic() const { return music_; }

  private:
    std::vector<Call> calls_;
    std::string music_;
    bool musicPlaying_ = false;
    EffectId nextEffect_ = 1;
};

}  // namespace engine
