#pragma once

#include <set>
#include <string>

namespace engine {

// Music (one stream) and sound effects. Paths are found through the engine's FileUtils; where the asked
// file is missing, the same name with ".ogg" or ".wav" plays instead; none is silence and one log line.
class AudioEngine {
  public:
    using EffectId = int;

    // How one play of an effect differs from its file: another take of the sound, a little higher or
    // lower. Records and log lines keep the asked name.
    struct Variation {
        std::string take;  // the file to play instead of the asked one; "" for the asked one
        float pitch = 1;   // playback speed, so 1.06 is about a semitone higher and a little shorter
    };

    virtual ~AudioEngine() = default;
    virtual void playMusic(const std::string& path, bool loop) = 0;
    virtual void stopMusic() = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual bool isMusicPlaying() const = 0;
    virtual void setMusicVolume(float volume) = 0;
    virtual EffectId playEffect(const std::string& path, bool loop, const Variation& variation) = 0;
    EffectId playEffect(const std::string& path, bool loop) { return playEffect(path, loop, {}); }
    virtual void stopEffect(EffectId id) = 0;
    // Fades the effect out over `seconds` and stops it; nothing once it has ended.
    virtual void fadeOutEffect(EffectId id, float seconds) = 0;
    virtual void stopAllEffects() = 0;
    virtual void pauseAllEffects() = 0;
    virtual void resumeAllEffects() = 0;
    virtual void setEffectsVolume(float volume) = 0;
    // Decodes the effect now, so that its first play, often in a busy frame, starts at once; a file not
    // there yet is looked for again at the next ask or play. Does nothing where effects need no decoding.
    virtual void preloadEffect(const std::string& path) { (void)path; }

  protected:
    // The full path of the file to play for `path`: itself or its ".ogg" or ".wav" twin; "" (reported)
    // when none is there.
    std::string locate(const std::string& path);
    // The same, unreported.
    std::string find(const std::string& path) const;
    // One log line per missing file, however often it is asked for.
    void reportMissing(const std::string& path);

  private:
    std::set<std::string> reportedMissing_;
};

}  // namespace engine
