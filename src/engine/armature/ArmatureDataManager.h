#pragma once

#include <string>
#include <unordered_map>

#include "engine/armature/ArmatureData.h"

namespace engine {

// Armatures registered by name, with their frames in the sprite-frame cache.
class ArmatureDataManager {
  public:
    // Loads the frame list onto the image sheet and reads the description, registered under the
    // description's name. False, registering nothing, when either is missing or broken (logged).
    bool addArmatureFileInfo(const std::string& imageFile, const std::string& plistFile,
                             const std::string& configFile);
    // Null for a name never registered.
    ArmatureData* getArmatureData(const std::string& name) const;
    void clear() { armatures_.clear(); }

  private:
    std::unordered_map<std::string, Ptr<ArmatureData>> armatures_;
};

}  // namespace engine
