/*
 * Plays one music stream and many effect channels through SDL_mixer, with open_ guarding the calls
 * that need a device. Music goes through missingMusic_: playMusic records the request there and
 * clears it once the file is found, and playArrivedMusic picks up what is left after the device
 * opens or the file arrives. Effects go from path to cached chunk, to a resampled copy if the
 * pitch differs, to a free channel whose id is noted in channelEffect_. Volumes set before the
 * device opens are kept and applied by openDevice.
 */
#include "engine/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/base/Log.h"
#include "engine/sdl/QuietStderr.h"

namespace engine {

namespace {
constexpr int kInitialChannels = 16;

// Rounds to the mixer's 0 to 128 scale: 0.7 gives 89.6, plus 0.5 is 90.1, cut to 90. Values
// outside 0 to 1 are clamped.
int toMixVolume(float volume) {
    return int(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME + 0.5f);
}

}  // namespace

SdlAudio::SdlAudio(Opening opening) {
    if (opening == Opening::Now) openDevice();
}

// asked_ is set by the first attempt, even a failed one, so the device is tried once, and never
// again here if the constructor already did.
void SdlAudio::open(int fadeMs) {
    if (asked_) return;
    openDevice();
    playArrivedMusic(fadeMs);
}

void SdlAudio::openDevice() {
    asked_ = true;
    std::string error;
    {
        // The inner scope ends before the log line below, so stderr is restored by then. The error
        // text is copied at once because later SDL calls may replace it.
        QuietStderr quiet;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            error = SDL_GetError();
        } else {
            Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);  // our sounds are Ogg Vorbis; MP3 for files named as asked
            if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
                error = Mix_GetError();
                SDL_QuitSubSystem(SDL_INIT_AUDIO);
            }
        }
    }
    if (!error.empty()) {
        Log::print("no audio device: ", error);
        return;
    }
    open_ = true;
    // One entry per channel, 0 meaning no effect. The mixer's answer sets the size, since it may
    // allocate fewer channels than asked.
    channelEffect_.assign(size_t(Mix_AllocateChannels(kInitialChannels)), 0);
    Mix_Volume(-1, effectsVolume_);
    Mix_VolumeMusic(musicVolume_);
}

SdlAudio::~SdlAudio() {
    if (!open_) return;
    // Playback stops before the music and chunks are freed, and they are freed before the device
    // closes. An unreadable file leaves a null chunk in the map, hence the test.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    for (auto& [path, chunk] : chunks_)
        if (chunk) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::playMusic(const std::string& path, bool loop) {
    // Waiting until its file is there, and the device if it opens later.
    missingMusic_ = {path, loop, false};
    if (!open_) return;
    // The old music stops even when the new file is not there yet, so there is silence until it
    // arrives. Clearing music_ also means that a waiting request never coexists with loaded music.
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    music_ = nullptr;
    const std::string file = locate(path);
    if (file.empty()) return;
    missingMusic_.reset();
    music_ = Mix_LoadMUS(file.c_str());
    if (!music_) return reportMissing(path);
    // Music counts total plays, so 1 is once; the channels in playEffect count extra repeats, so
    // there 0 is once. In both, -1 loops without end.
    Mix_PlayMusic(music_, loop ? -1 : 1);
}

void SdlAudio::playArrivedMusic(int fadeMs) {
    if (!open_ || !missingMusic_ || locate(missingMusic_->path).empty()) return;
    // The request is taken out before loading, so an unreadable file is reported once and not
    // tried again at the next call. music_ is null here, as playMusic left it, so nothing needs
    // freeing.
    const MissingMusic wanted = *std::exchange(missingMusic_, std::nullopt);
    music_ = Mix_LoadMUS(locate(wanted.path).c_str());
    if (!music_) return reportMissing(wanted.path);
    Mix_FadeInMusic(music_, wanted.loop ? -1 : 1, fadeMs);
    if (wanted.paused) Mix_PauseMusic();
}

void SdlAudio::stopMusic() {
    // Drops a waiting request too, or the stopped music would start when its file or the device
    // arrived.
    missingMusic_.reset();
    if (open_) Mix_HaltMusic();
}
void SdlAudio::pauseMusic() {
    if (missingMusic_) missingMusic_->paused = true;
    if (open_) Mix_PauseMusic();
}
void SdlAudio::resumeMusic() {
    if (missingMusic_) missingMusic_->paused = false;
    if (open_) Mix_ResumeMusic();
}
bool SdlAudio::isMusicPlaying() const {
    // The mixer counts paused music as playing, so the pause is tested separately.
    return open_ && Mix_PlayingMusic() && !Mix_PausedMusic();
}
void SdlAudio::setMusicVolume(float volume) {
    musicVolume_ = toMixVolume(volume);
    if (open_) Mix_VolumeMusic(musicVolume_);
}

Mix_Chunk* SdlAudio::chunk(const std::string& path) {
    if (auto it = chunks_.find(path); it != chunks_.end()) return it->second;
    return load(path, locate(path));
}

Mix_Chunk* SdlAudio::load(const std::string& path, const std::string& file) {
    // A file not there yet (a build that downloads its sounds after the game starts) is looked for
    // again at the next play; one that is there and unreadable is not.
    if (file.empty()) return nullptr;
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    if (!chunk) reportMissing(path);
    chunks_[path] = chunk;
    return chunk;
}

Mix_Chunk* SdlAudio::pitched(const std::string& path, float pitch) {
    Mix_Chunk* original = chunk(path);
    // Whole hundredths bound the number of cached copies: 1.004 rounds to 100 and plays the
    // original, while 1.06 is kept under the path plus "@106".
    const long hundredths = std::lround(std::clamp(pitch, 0.5f, 2.f) * 100);
    int rate = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    // Mixed chunks are in the device's format, which we open as 16-bit.
    if (!original || hundredths == 100 || format != AUDIO_S16SYS || channels < 1) return original;
    const std::string key = path + "@" + std::to_string(hundredths);
    if (auto it = chunks_.find(key); it != chunks_.end()) return it->second;
    const auto* in = reinterpret_cast<const Sint16*>(original->abuf);
    // A frame is one sample for each channel. At pitch 1.25, 4410 frames become 3528, and output
    // frame 3 reads position 3.75: a quarter of frame 3 and three quarters of frame 4. With no
    // frames the loop does not run, so frames - 1 is never used.
    const size_t width = size_t(channels), frames = original->alen / sizeof(Sint16) / width;
    const double step = double(hundredths) / 100;
    const size_t outFrames = size_t(double(frames) / step);
    // Allocated with SDL's own allocator because Mix_FreeChunk will free it. If this or the
    // wrapping below fails, the effect plays unpitched.
    auto* out = static_cast<Sint16*>(SDL_malloc(std::max<size_t>(1, outFrames * width) * sizeof(Sint16)));
    if (!out) return original;
    // Linear interpolation between the original's samples: enough for a shift of a few per cent.
    for (size_t i = 0; i < outFrames; ++i) {
        const double at = double(i) * step;
        const size_t j = std::min(size_t(at), frames - 1), k = std::min(j + 1, frames - 1);
        const double f = at - double(j);
        for (size_t c = 0; c < width; ++c)
            out[i * width + c] = Sint16(std::lround(in[j * width + c] * (1 - f) + in[k * width + c] * f));
    }
    Mix_Chunk* made =
        Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(out), Uint32(outFrames * width * sizeof(Sint16)));
    if (!made) {
        SDL_free(out);
        return original;
    }
    made->allocated = 1;  // Mix_FreeChunk frees the samples with it
    chunks_[key] = made;
    return made;
}

void SdlAudio::preloadEffect(const std::string& path) {
    // Missing is not reported here: a play reports it, if it is missing still.
    if (open_ && !chunks_.contains(path)) load(path, find(path));
}

AudioEngine::EffectId SdlAudio::playEffect(const std::string& path, bool loop, const Variation& variation) {
    if (!open_) return 0;
    Mix_Chunk* c = pitched(variation.take.empty() ? path : variation.take, variation.pitch);
    if (!c) return 0;
    // Every channel busy: open more rather than cut a sound short.
    if (Mix_Playing(-1) >= int(channelEffect_.size()))
        channelEffect_.resize(size_t(Mix_AllocateChannels(int(channelEffect_.size()) * 2)), 0);
    int channel = Mix_PlayChannel(-1, c, loop ? -1 : 0);
    if (channel < 0) return 0;
    // Set at each play, since a channel added by the doubling starts at the mixer's full volume.
    Mix_Volume(channel, effectsVolume_);
    EffectId id = nextEffect_++;
    // Overwrites the id of the effect that used this channel before, so an old id can no longer
    // reach the new sound. Ids start at 1, leaving 0 for nothing played.
    channelEffect_[size_t(channel)] = id;
    return id;
}

void SdlAudio::fadeOutEffect(EffectId id, float seconds) {
    if (!open_ || id == 0) return;
    auto it = std::find(channelEffect_.begin(), channelEffect_.end(), id);
    if (it == channelEffect_.end()) return;
    const int channel = int(it - channelEffect_.begin());
    // The id is forgotten as soon as the fade begins, so a later stopEffect with it does nothing
    // and the fade runs out.
    if (Mix_Playing(channel)) Mix_FadeOutChannel(channel, int(seconds * 1000));
    *it = 0;
}

void SdlAudio::stopEffect(EffectId id) {
    if (!open_ || id == 0) return;
    // A channel is reused once its effect ends: stop it only while it still plays this one.
    auto it = std::find(channelEffect_.begin(), channelEffect_.end(), id);
    if (it == channelEffect_.end()) return;
    int channel = int(it - channelEffect_.begin());
    if (Mix_Playing(channel)) Mix_HaltChannel(channel);
    *it = 0;
}

void SdlAudio::stopAllEffects() {
    // The ids stay in channelEffect_; a later stopEffect finds the channel idle and just clears
    // its entry.
    if (open_) Mix_HaltChannel(-1);
}
void SdlAudio::pauseAllEffects() {
    if (open_) Mix_Pause(-1);
}
void SdlAudio::resumeAllEffects() {
    if (open_) Mix_Resume(-1);
}
void SdlAudio::setEffectsVolume(float volume) {
    effectsVolume_ = toMixVolume(volume);
    if (open_) Mix_Volume(-1, effectsVolume_);
}

}  // namespace engine
