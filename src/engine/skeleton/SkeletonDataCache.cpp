/*
 * Looks up a pair of file names under one joined key and reads the files only when that key is
 * new.
 */
#include "engine/skeleton/SkeletonDataCache.h"

#include "engine/skeleton/SkeletonReader.h"

namespace engine {

Ptr<SkeletonData> SkeletonDataCache::get(const std::string& jsonFile, const std::string& atlasFile) {
    std::string key = jsonFile + '\n' + atlasFile;
    if (auto it = entries_.find(key); it != entries_.end()) return it->second;
    return entries_[key] = SkeletonReader::read(jsonFile, atlasFile);
}

}  // namespace engine
