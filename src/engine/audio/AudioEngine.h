#pragma once

#include <set>
#include <string>

namespace engine {

// Music (one stream) and sound effects. Paths are found through the engine's FileUtils; where the asked
// file is missing, the same name with ".wav" plays instead; neither is silence and one log line.
class AudioEngine {
  public:
    using EffectId = int;

    virtual ~AudioEngine() = default;
    virtual void playMusic(const std::string& path, bool loop) = 0;
    virtual void stopMusic() = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual bool isMusicPlaying() const = 0;
    virtual void setMusicVolume(float volume) = 0;
    virtual EffectId playEffect(const std::string& path, bool loop) = 0;
    virtual void stopEffect(EffectId id) = 0;
    virtual void stopAllEffects() = 0;
    virtual void pauseAllEffects() = 0;
    virtual void resumeAllEffects() = 0;
    virtual void setEffectsVolume(float volume) = 0;

  protected:
    // The full path of the file to play for `path`: itself or its ".wav" twin; "" (reported) when
    // neither is there.
    std::string locate(const std::string& path);
    // One log line per missing file, however often it is asked for.
    void reportMissing(const std::string& path);

  private:
    std::set<std::string> reportedMissing_;
};

}  // namespace engine
