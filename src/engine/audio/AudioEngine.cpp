#include "engine/audio/AudioEngine.h"

#include <filesystem>

#include "engine/Director.h"
#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"

namespace engine {

std::string AudioEngine::locate(const std::string& path) {
    const FileUtils& files = Director::getInstance().getFileUtils();
    std::string found = files.fullPathForFilename(path);
    // No MP3 encoder makes our sounds: a WAV of the same name stands in for the asked file.
    if (found.empty())
        found = files.fullPathForFilename(std::filesystem::path(path).replace_extension(".wav"));
    // A folder of the sound's name is no sound either.
    std::error_code ec;
    if (!found.empty() && !std::filesystem::is_regular_file(found, ec)) found.clear();
    if (found.empty()) reportMissing(path);
    return found;
}

void AudioEngine::reportMissing(const std::string& path) {
    if (reportedMissing_.insert(path).second) Log::print("missing sound: ", path);
}

}  // namespace engine
