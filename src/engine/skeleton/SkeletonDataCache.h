#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/skeleton/SkeletonData.h"

namespace engine {

// Skeleton files read once per pair of file names and shared. A broken pair is remembered as broken,
// so it is reported once and not read again.
class SkeletonDataCache {
  public:
    // Null for a missing or broken pair.
    Ptr<SkeletonData> get(const std::string& jsonFile, const std::string& atlasFile);
    // The pair if it has been read (null when it has not, or is broken).
    Ptr<SkeletonData> find(const std::string& jsonFile, const std::string& atlasFile) const;
    // A pair read elsewhere (ahead, on a worker) and given its pages, kept as get would keep it.
    void add(const std::string& jsonFile, const std::string& atlasFile, Ptr<SkeletonData> data);
    void clear() { entries_.clear(); }
    // Forgets the pairs no skeleton uses (broken ones stay known as broken), and with them their hold on
    // their pages' textures.
    void removeUnused();
    // Pairs read, broken ones included.
    size_t size() const { return entries_.size(); }
    // Pairs read from their files so far.
    size_t filesRead() const { return filesRead_; }

  private:
    std::unordered_map<std::string, Ptr<SkeletonData>> entries_;
    size_t filesRead_ = 0;
};

}  // namespace engine
