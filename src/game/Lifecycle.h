#pragma once

#include <string>

#include "engine/base/Geometry.h"

namespace game {

// The entry points the native layer calls.

void applicationDidEnterBackground();
void applicationWillEnterForeground();
// The window's new shape: taller than wide, the "turn me" cover comes up and the game holds still as
// in the background; wider again, the cover goes and the game goes on where it stood.
void followWindowShape(engine::Size size);
// A report of the native layer: a JSON object whose `fun` names it.
void callLua(const std::string& param);

// Clears isShowAds and installs the entry points with the engine and the native layer.
void installLifecycle();

}  // namespace game
