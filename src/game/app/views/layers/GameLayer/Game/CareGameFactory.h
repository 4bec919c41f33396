#pragma once

#include <string_view>

#include "game/app/views/layers/GameLayer/Game/BaseGameLayer.h"

namespace game {

// Builds the care game of a game key, for whichever opener has the key: the list's touch handler, the
// dog or the bowl.
class CareGameFactory {
  public:
    // Null, with a log line, for a key without a game.
    static engine::Ptr<BaseGameLayer> create(std::string_view key, const BaseGameLayer::Args& args);
};

}  // namespace game
