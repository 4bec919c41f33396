#pragma once

#include <string>
#include <unordered_map>

#include "engine/render/SpriteFrame.h"

namespace engine {

// Sprite frames by name, as sheets register them.
class SpriteFrameCache {
public:
    void addSpriteFrame(Ptr<SpriteFrame> frame, const std::string& name) { frames_[name] = std::move(frame); }
    // Adds every frame of a sprite sheet: an XML plist found along the search paths, beside its picture.
    void addSpriteFramesWithFile(const std::string& plist);
    SpriteFrame* getSpriteFrameByName(const std::string& name) const {
        auto it = frames_.find(name);
        return it == frames_.end() ? nullptr : it->second.get();
    }
    void removeSpriteFrameByName(const std::string& name) { frames_.erase(name); }
    void removeSpriteFrames() { frames_.clear(); }
    size_t size() const { return frames_.size(); }

private:
    std::unordered_map<std::string, Ptr<SpriteFrame>> frames_;
};

}  // namespace engine
