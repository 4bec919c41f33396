#include "game/care/washing/ShowerGame.h"

namespace game {

namespace {
constexpr const char* kShowerSound = "musics/effect_shower.mp3";
constexpr const char* kSpray = "images/layer/gameLayer/BathRoom/spr_shower.plist";
// In the tool's coordinates: the shower head.
constexpr engine::Vec2 kSprayAt{20, 90};
constexpr float kSprayTurn = 45;
}  // namespace

ShowerGame::ShowerGame() : ToolGameLayer("ShowerGame", "updateShower") {
    // Above the dog: the spray falls down and to the left.
    m_sweeps = true;
    m_sweepHeight = 1.1f;
}

void ShowerGame::runShowerAction() {
    startToolEffect(kShowerSound, kSpray, kSprayAt, kSprayTurn);
}

void ShowerGame::updateShower() {
    sweep(E_HIT_MODE::LEFTDOWN, true);
}

}  // namespace game
