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
};

}  // namespace engine
