#pragma once

#include "game/packages/base/BaseManager.h"

namespace game {

// Loads resources ahead of the screens that use them.
class ResManager : public ManagerInstance<ResManager> {
  public:
    // Puts every sheet of GameConfig::RESPATH_::CCZPATH_, in order, into the sprite-frame cache.
    void proloadFrameCacheCCZ();

  private:
    friend class ManagerInstance<ResManager>;
    ResManager() = default;
};

}  // namespace game
