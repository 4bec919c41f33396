#include "game/care/washing/ShowerGame.h"

namespace game {

namespace {
constexpr const char* kShowerSound = "musics/effect_shower.mp3";
constexpr const char* kSpray = "images/layer/gameLayer/BathRoom/spr_shower.plist";
// In the tool's coordinates: the shower head.
constexpr engine::Vec2 kSprayAt{20, 90};
constexpr float kSprayTurn = 45;
}  // namespace

ShowerGame::ShowerGame() : ToolGameLayer("ShowerGame", "updateShower") {}

void ShowerGame::runShowerAction() {
    startToolEffect(kShowerSound, kSpray, kSprayAt, kSprayTurn);
}

void ShowerGame::updateShower() {
    sweep(E_HIT_MODE::LEFTDOWN, true);
}

}  // namespace game
