#pragma once

namespace game {

// The global events of the game.
enum class GBEventMsg {
    AdmobActivityClosed = 1,
    AdmobActivityNoReady = 2,
    GameNodeTouch = 3,
};

}  // namespace game
