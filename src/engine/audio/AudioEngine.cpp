#include "engine/audio/AudioEngine.h"

#include "engine/base/Log.h"

namespace engine {

void AudioEngine::reportMissing(const std::string& path) {
    if (reportedMissing_.insert(path).second) Log::print("missing sound: ", path);
}

}  // namespace engine
