#pragma once

namespace game {

// Fills in the screen makers with the screens of this folder.
void installScreens();

}  // namespace game
