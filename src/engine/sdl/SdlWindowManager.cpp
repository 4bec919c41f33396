#include "engine/sdl/SdlWindowManager.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <algorithm>
#include <vector>

namespace engine {

#if defined(SDL_VIDEO_DRIVER_X11)
namespace {

int ignoreXError(Display*, XErrorEvent*) {
    return 0;
}

// The 32-bit items (windows, atoms) of a property of `window`; none when it is missing, of another
// type, or the window is gone.
std::vector<unsigned long> items(Display* display, ::Window window, const char* name, Atom type) {
    Atom actualType = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::vector<unsigned long> out;
    if (XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 1024, False, type,
                           &actualType, &format, &count, &after, &data) == Success &&
        data) {
        if (actualType == type && format == 32) {
            const auto* first = reinterpret_cast<const unsigned long*>(data);
            out.assign(first, first + count);
        }
        XFree(data);
    }
    return out;
}

// A window manager that runs names a window of its own on the root window, which names itself back
// (a manager gone leaves the root's name pointing at nothing); it lists the full screen state among
// what it supports.
bool x11WindowManagerDoesFullScreen(Display* display) {
    const ::Window root = DefaultRootWindow(display);
    XSync(display, False);
    auto previous = XSetErrorHandler(ignoreXError);  // the manager's window may be gone
    const auto manager = items(display, root, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
    const bool running =
        !manager.empty() && items(display, manager[0], "_NET_SUPPORTING_WM_CHECK", XA_WINDOW) == manager;
    XSync(display, False);
    XSetErrorHandler(previous);
    if (!running) return false;
    const auto supported = items(display, root, "_NET_SUPPORTED", XA_ATOM);
    const Atom fullScreen = XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", False);
    return std::find(supported.begin(), supported.end(), fullScreen) != supported.end();
}

}  // namespace
#endif

bool windowManagerDoesFullScreen(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11)
        return x11WindowManagerDoesFullScreen(info.info.x11.display);
#else
    (void)window;
#endif
    return true;
}

}  // namespace engine
