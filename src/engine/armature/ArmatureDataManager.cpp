/*
 * Registers descriptions by name, loading their sprite frames first; frames already loaded stay
 * cached when the description then fails to read.
 */
#include "engine/armature/ArmatureDataManager.h"

#include "engine/Director.h"
#include "engine/render/SpriteFrameCache.h"

namespace engine {

bool ArmatureDataManager::addArmatureFileInfo(const std::string& imageFile, const std::string& plistFile,
                                              const std::string& configFile) {
    if (!Director::getInstance().getSpriteFrameCache().addSpriteFramesWithFile(plistFile, imageFile))
        return false;
    Ptr<ArmatureData> data = ArmatureData::read(configFile);
    if (!data) return false;
    std::string name = data->name;
    // Replaces an earlier entry of that name; armatures built from the old data keep it alive
    // through their own Ptr.
    armatures_[name] = std::move(data);
    return true;
}

ArmatureData* ArmatureDataManager::getArmatureData(const std::string& name) const {
    auto it = armatures_.find(name);
    return it == armatures_.end() ? nullptr : it->second.get();
}

}  // namespace engine
