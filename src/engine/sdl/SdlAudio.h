#pragma once

#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioEngine.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine {

// Sound through SDL2_mixer: one music stream and as many effect channels as are asked for at once.
// Without an audio device everything is silence (one log line); a missing file is silence and one log
// line per file. A browser starts a page's sound only at a touch, so there the device may open then:
// until it does, effects are silence and the music asked for waits for it.
class SdlAudio : public AudioEngine {
  public:
    enum class Opening { Now, AtOpen };
    explicit SdlAudio(Opening opening = Opening::Now);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    void playMusic(const std::string& path, bool loop) override;
    void stopMusic() override;
    void pauseMusic() override;
    void resumeMusic() override;
    bool isMusicPlaying() const override;
    void setMusicVolume(float volume) override;
    using AudioEngine::playEffect;
    EffectId playEffect(const std::string& path, bool loop, const Variation& variation) override;
    void stopEffect(EffectId id) override;
    void fadeOutEffect(EffectId id, float seconds) override;
    void stopAllEffects() override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void setEffectsVolume(float volume) override;
    void preloadEffect(const std::string& path) override;
    // The music last asked for while its file was missing, started now if the file has come since
    // (a build that downloads its music after the game starts), fading in over `fadeMs`; paused if a
    // pause came in between. Does nothing otherwise.
    void playArrivedMusic(int fadeMs);
    // Opens the device of an SdlAudio made to open later, once; the music asked for before fades in
    // over `fadeMs` (if its file is there).
    void open(int fadeMs);

  private:
    struct MissingMusic {
        std::string path;
        bool loop = false, paused = false;
    };
    void openDevice();
    Mix_Chunk* chunk(const std::string& path);
    // Decodes `file` (found for `path`; none: nothing yet) and keeps it as `path`'s chunk.
    Mix_Chunk* load(const std::string& path, const std::string& file);
    // The chunk played `pitch` times as fast, made once per path and hundredth of pitch.
    Mix_Chunk* pitched(const std::string& path, float pitch);

    bool asked_ = false, open_ = false;
    Mix_Music* music_ = nullptr;
    std::optional<MissingMusic> missingMusic_;
    std::unordered_map<std::string, Mix_Chunk*> chunks_;
    std::vector<EffectId> channelEffect_;  // which effect each channel plays
    EffectId nextEffect_ = 1;
    int effectsVolume_ = 128, musicVolume_ = 128;
};

}  // namespace engine
