#pragma once

#include <string>

#include "game/ui/BaseManager.h"

namespace game {

// Loads resources ahead of the screens that use them.
class ResManager : public ManagerInstance<ResManager> {
  public:
    // Puts every sheet of GameConfig::RESPATH_::CCZPATH_, in order, into the sprite-frame cache.
    void proloadFrameCacheCCZ();
    // Has the pictures and skeletons the screen of that name (an E_AREA_TYPE) is built from read while
    // the screen before it shows (the launch logo, the choose screen, a transition bar), so that
    // building it does not stall a frame, after letting go of the pictures no screen shows any more.
    // Nothing read for a screen it does not know.
    void preloadScreen(const std::string& screen);

  private:
    friend class ManagerInstance<ResManager>;
    ResManager() = default;
};

}  // namespace game
