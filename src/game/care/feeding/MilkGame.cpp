/*
 * Feeds milk's sound and dog states into the shared drinking sequence, starting at zero.
 */
#include "game/care/feeding/MilkGame.h"

namespace game {

MilkGame::MilkGame()
    : DrinkGame("MilkGame", {0, "musics/effect_game_drink_milk.mp3", E_PET_STATE::HOME_MILK_START,
                             E_PET_STATE::HOME_MILK_GOON, E_PET_STATE::HOME_MILK_END}) {}

}  // namespace game
