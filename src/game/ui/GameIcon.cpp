/*
 * Makes an icon sprite from a picture and stores the game key and movability on it.
 */
#include "game/ui/GameIcon.h"

namespace game {

engine::Ptr<GameIcon> GameIcon::create(const std::string& file, const std::string& gameType, bool isCanMove) {
    auto icon = engine::make<GameIcon>();
    icon->setTexture(file);
    icon->gameType = gameType;
    icon->isCanMove = isCanMove;
    return icon;
}

}  // namespace game
