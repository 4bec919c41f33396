#include "game/store/PlayerEntity.h"

namespace game {

PlayerEntity& PlayerEntity::instance() {
    static PlayerEntity player;
    return player;
}

}  // namespace game
