#pragma once

#include <string>

#include "engine/nodes/Sprite.h"

namespace game {

// A care game's icon: the small one in the list or the big one lifted out of it. Drop targets read
// which game it stands for.
class GameIcon : public engine::Sprite {
  public:
    static engine::Ptr<GameIcon> create(const std::string& file, const std::string& gameType, bool isCanMove);

    std::string gameType;   // the game key
    bool isCanMove = true;  // whether the big icon follows the finger
};

}  // namespace game
