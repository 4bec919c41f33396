#pragma once

#include "engine/Director.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/sdl/SdlCanvas.h"
#include "game/Game.h"
#include "platform/Settings.h"

// The engine on this backend, its window the size of the canvas: what the game's entry sequence needs.
inline void useBackend(engine::SdlBackend& backend) {
    auto& director = engine::Director::getInstance();
    director.setBackend(&backend);
    director.setWinSize(backend.canvas().sizeInPoints());
}

// The game on this backend: the desktop program's start (the browser's runs the same sequence a step
// at a time).
inline void startGame(engine::SdlBackend& backend, const platform::Settings& settings) {
    useBackend(backend);
    game::Game::start(settings);
}
