#include "engine/headless/HeadlessAudio.h"

namespace engine {

void HeadlessAudio::playMusic(const std::string& path, bool loop) {
    calls_.push_back({"playMusic", path, loop});
    locate(path);
    music_ = path;
    musicPlaying_ = true;
}
void HeadlessAudio::stopMusic() {
    calls_.push_back({"stopMusic", {}, false});
    musicPlaying_ = false;
}
void HeadlessAudio::pauseMusic() {
    calls_.push_back({"pauseMusic", {}, false});
    musicPlaying_ = false;
}
void HeadlessAudio::resumeMusic() {
    calls_.push_back({"resumeMusic", {}, false});
    musicPlaying_ = !music_.empty();
}
void HeadlessAudio::setMusicVolume(float) {
    calls_.push_back({"setMusicVolume", {}, false});
}
AudioEngine::EffectId HeadlessAudio::playEffect(const std::string& path, bool loop,
                                                const Variation& variation) {
    calls_.push_back({"playEffect", path, loop, variation});
    locate(variation.take.empty() ? path : variation.take);
    return nextEffect_++;
}
void HeadlessAudio::fadeOutEffect(EffectId, float) {
    calls_.push_back({"fadeOutEffect", {}, false});
}
void HeadlessAudio::stopEffect(EffectId) {
    calls_.push_back({"stopEffect", {}, false});
}
void HeadlessAudio::stopAllEffects() {
    calls_.push_back({"stopAllEffects", {}, false});
}
void HeadlessAudio::pauseAllEffects() {
    calls_.push_back({"pauseAllEffects", {}, false});
}
void HeadlessAudio::resumeAllEffects() {
    calls_.push_back({"resumeAllEffects", {}, false});
}
void HeadlessAudio::setEffectsVolume(float) {
    calls_.push_back({"setEffectsVolume", {}, false});
}

}  // namespace engine
