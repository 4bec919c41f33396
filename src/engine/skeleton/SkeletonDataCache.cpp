#include "engine/skeleton/SkeletonDataCache.h"

#include "engine/skeleton/SkeletonReader.h"

namespace engine {

Ptr<SkeletonData> SkeletonDataCache::get(const std::string& jsonFile, const std::string& atlasFile) {
    std::string key = jsonFile + '\n' + atlasFile;
    if (auto it = entries_.find(key); it != entries_.end()) return it->second;
    return entries_[key] = SkeletonReader::read(jsonFile, atlasFile);
}

void SkeletonDataCache::removeUnused() {
    std::erase_if(entries_,
                  [](const auto& entry) { return entry.second && entry.second->referenceCount() == 1; });
}

}  // namespace engine
