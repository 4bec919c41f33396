#pragma once

struct SDL_Window;

namespace engine {

// Whether the desktop puts `window` in full screen when SDL asks. On X11 SDL asks the window manager
// (the _NET_WM_STATE_FULLSCREEN request), and with no window manager, or one that does not offer it,
// nothing happens while SDL goes on as if the window filled the screen. Other window systems do it
// themselves.
bool windowManagerDoesFullScreen(SDL_Window* window);

}  // namespace engine
