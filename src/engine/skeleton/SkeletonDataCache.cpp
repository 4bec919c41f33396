#include "engine/skeleton/SkeletonDataCache.h"

#include "engine/Director.h"
#include "engine/skeleton/SkeletonReader.h"

namespace engine {

Ptr<SkeletonData> SkeletonDataCache::get(const std::string& jsonFile, const std::string& atlasFile) {
    std::string key = jsonFile + '\n' + atlasFile;
    if (auto it = entries_.find(key); it != entries_.end()) {
        // Its pages are wanted now as much as a picture asked for by name (a sweep in this frame keeps
        // their pixels for the skeleton about to show).
        if (it->second)
            for (const auto& page : it->second->pages) page->want(Director::getInstance().getTotalFrames());
        return it->second;
    }
    ++filesRead_;
    return entries_[key] = SkeletonReader::read(jsonFile, atlasFile);
}

Ptr<SkeletonData> SkeletonDataCache::find(const std::string& jsonFile, const std::string& atlasFile) const {
    auto it = entries_.find(jsonFile + '\n' + atlasFile);
    return it == entries_.end() ? nullptr : it->second;
}

void SkeletonDataCache::add(const std::string& jsonFile, const std::string& atlasFile,
                            Ptr<SkeletonData> data) {
    ++filesRead_;
    entries_[jsonFile + '\n' + atlasFile] = std::move(data);
}

void SkeletonDataCache::removeUnused() {
    std::erase_if(entries_,
                  [](const auto& entry) { return entry.second && entry.second->referenceCount() == 1; });
}

}  // namespace engine
