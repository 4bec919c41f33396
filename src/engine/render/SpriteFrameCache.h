#pragma once

#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/render/SpriteFrame.h"

namespace engine {

// Sprite frames by name, as sheets register them.
class SpriteFrameCache {
  public:
    void addSpriteFrame(Ptr<SpriteFrame> frame, const std::string& name) { frames_[name] = std::move(frame); }
    // Every frame of a sprite sheet (a plist of named frames, docs/sprite-sheet-format.md), on the
    // sheet's own picture or on `textureFile`. False, adding nothing, with one log line, for a
    // missing or broken sheet.
    bool addSpriteFramesWithFile(const std::string& plistFile, const std::string& textureFile = {});
    SpriteFrame* getSpriteFrameByName(const std::string& name) const {
        auto it = frames_.find(name);
        return it == frames_.end() ? nullptr : it->second.get();
    }
    void removeSpriteFrameByName(const std::string& name) { frames_.erase(name); }
    void removeSpriteFrames() {
        frames_.clear();
        reportedMissing_.clear();
    }
    size_t size() const { return frames_.size(); }
    // Logs "missing sprite frame: NAME", once a name however often it is asked for.
    void reportMissing(const std::string& name);

  private:
    std::unordered_map<std::string, Ptr<SpriteFrame>> frames_;
    std::unordered_set<std::string> reportedMissing_;
};

}  // namespace engine
