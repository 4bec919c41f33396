#pragma once

#include "engine/Director.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/sdl/SdlCanvas.h"
#include "game/Game.h"
#include "platform/Settings.h"

// The game on this backend, its window the size of the canvas: the desktop program's start and the
// browser's alike.
inline void startGame(engine::SdlBackend& backend, const platform::Settings& settings) {
    auto& director = engine::Director::getInstance();
    director.setBackend(&backend);
    director.setWinSize(backend.canvas().sizeInPoints());
    game::Game::start(settings);
}
