#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {

// Reads a skeleton file and its atlas. A missing or broken pair gives null and one log line naming
// the file and the fault.
class SkeletonReader {
  public:
    static Ptr<SkeletonData> read(const std::string& jsonFile, const std::string& atlasFile);
    // The same read on any thread, from the files at `jsonPath` and `atlasPath` (absolute), with no
    // textures for its pages yet and no log line: null, with `fault` saying why, for a broken pair.
    static Ptr<SkeletonData> parse(const std::string& jsonFile, const std::string& atlasFile,
                                   const std::string& jsonPath, const std::string& atlasPath,
                                   std::string& fault);
    // Engine thread: the textures of its pages (pictures beside `atlasFile`), in its attachments.
    static void addPages(SkeletonData& data, const std::string& atlasFile);
};

}  // namespace engine
