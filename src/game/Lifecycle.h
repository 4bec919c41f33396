#pragma once

#include <string>

namespace game {

// The entry points the native layer calls.

void applicationDidEnterBackground();
void applicationWillEnterForeground();
// A report of the native layer: a JSON object whose `fun` names it.
void callLua(const std::string& param);

// Clears isShowAds and installs the entry points with the engine and the native layer.
void installLifecycle();

}  // namespace game
