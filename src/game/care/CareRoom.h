#pragma once

#include <string>

#include "game/ui/BaseScreenLayer.h"

namespace game {

class BowlNode;
class PetNode;

// What the care games and the care-game list need of the room screen they run over (the room screen
// is one): its dog, its bowl, the screen whose background takes their props, its lists and its idle
// behaviour.
class CareRoom {
  public:
    virtual ~CareRoom() = default;
    virtual PetNode& roomPet() = 0;
    // The parlour's; null in the other rooms.
    virtual BowlNode* roomBowl() = 0;
    virtual BaseScreenLayer& roomScreen() = 0;
    // The two lists slide out of the way or back.
    virtual void slideLists(bool away) = 0;
    virtual void setIsPetUpdate(bool flag) = 0;
    // Whether the want bubbles may show; false also hides them at once.
    virtual void setIsAddTickShow(bool flag) = 0;
    // The care game of `gameKey` ended with a cheer: the dog wants something else next.
    virtual void careDone(const std::string& gameKey) = 0;
    // The hand shows, once and now, how the icon of `gameKey` is taken to where it works.
    virtual void showIconHint(const std::string& gameKey) = 0;
};

}  // namespace game
