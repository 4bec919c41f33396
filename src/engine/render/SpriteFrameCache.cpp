#include "engine/render/SpriteFrameCache.h"

#include "engine/base/Log.h"

namespace engine {

// The sheet reader is not here yet: until it is, a sheet adds no frames.
void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
    Log::print("SpriteFrameCache: no sheet reader for ", plist);
}

}  // namespace engine
