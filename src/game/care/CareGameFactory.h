#pragma once

#include <string_view>

#include "game/care/CareGameLayer.h"

namespace game {

// Builds the care game of a game key, for whichever opener has the key: the list's touch handler, the
// dog or the bowl.
class CareGameFactory {
  public:
    // Null, with a log line, for a key without a game.
    static engine::Ptr<CareGameLayer> create(std::string_view key, const CareGameLayer::Args& args);
};

}  // namespace game
