#include "engine/audio/AudioEngine.h"

#include <filesystem>

#include "engine/Director.h"
#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"

namespace engine {

std::string AudioEngine::locate(const std::string& path) {
    std::string found = find(path);
    if (found.empty()) reportMissing(path);
    return found;
}

std::string AudioEngine::find(const std::string& path) const {
    const FileUtils& files = Director::getInstance().getFileUtils();
    // Our sounds are Ogg Vorbis, which loops without a gap and which every build of SDL_mixer decodes;
    // a file of the same name in that format (or a WAV) stands in for the asked one. A folder of the
    // sound's name is no sound.
    std::string found;
    for (const char* twin : {"", ".ogg", ".wav"}) {
        std::filesystem::path candidate = path;
        if (*twin) candidate.replace_extension(twin);
        found = files.fullPathForFilename(candidate.string());
        std::error_code ec;
        if (!found.empty() && std::filesystem::is_regular_file(found, ec)) break;
        found.clear();
    }
    return found;
}

void AudioEngine::reportMissing(const std::string& path) {
    if (reportedMissing_.insert(path).second) Log::print("missing sound: ", path);
}

}  // namespace engine
