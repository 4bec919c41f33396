#pragma once

#include "engine/Director.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/sdl/SdlCanvas.h"
#include "game/GameEntry.h"
#include "platform/Settings.h"

// The entry sequence on this backend, the game's window the size of its canvas: the desktop program's
// and the browser's alike.
inline void startGame(engine::SdlBackend& backend, const platform::Settings& settings) {
    auto& director = engine::Director::getInstance();
    director.setBackend(&backend);
    director.setWinSize(backend.canvas().sizeInPoints());
    game::GameEntry::start(settings);
}
