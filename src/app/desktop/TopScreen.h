#pragma once

#include <string>

// The name of the top of the screen stack; while it is empty, of the scene's topmost child; "" before
// any scene. What a scripted run's expect-top and the page's test hook ask.
std::string topScreenName();
