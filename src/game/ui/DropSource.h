#pragma once

#include "game/ui/GameIcon.h"

namespace game {

// The care-game touch handler as the room sees it when an icon is let go: the big icon it lifted and
// the small list icon that was hidden meanwhile. The room puts both back.
class DropSource {
  public:
    virtual ~DropSource() = default;

    // Shows the small icon again and takes the big one away.
    void putBack() {
        if (mGameNodePos) mGameNodePos->setVisible(true);
        if (mDragSprite) {
            mDragSprite->removeFromParent();
            mDragSprite = nullptr;
        }
    }

    engine::Ptr<GameIcon> mDragSprite;  // the big icon while out; drop targets read its gameType
    GameIcon* mGameNodePos = nullptr;   // the small icon it was taken from
};

}  // namespace game
