#include "game/app/manager/ResManager.h"

#include "engine/Director.h"
#include "engine/render/SpriteFrameCache.h"
#include "game/GameConfig.h"

namespace game {

void ResManager::proloadFrameCacheCCZ() {
    engine::SpriteFrameCache& cache = engine::Director::getInstance().getSpriteFrameCache();
    for (const char* sheet : GameConfig::RESPATH_::CCZPATH_) cache.addSpriteFramesWithFile(sheet);
}

}  // namespace game
