#include "game/ui/BaseManager.h"

#include "engine/base/Log.h"

namespace game {

void BaseManager::_init() {
    engine::Log::line("base function");
}

void BaseManager::initOnce() {
    if (initialised_) return;
    // Set first: an _init that reaches its own manager must not start over.
    initialised_ = true;
    _init();
}

}  // namespace game
