#include "window/window_lost.h"

#include <SDL_syswm.h>

namespace {

void (*window_lost_call)() = nullptr;

#if defined(SDL_VIDEO_DRIVER_X11)
Window window_lost_id = 0;
XErrorHandler window_lost_before = nullptr;

// A request that fails for want of the window itself: another client destroyed it. Other
// errors are for the handler that was there before, SDL's or Xlib's.
int window_lost_error(Display* display, XErrorEvent* error) {
    bool gone = (error->error_code == BadWindow || error->error_code == BadDrawable) &&
                error->resourceid == window_lost_id;
    if (gone) window_lost_call();
    return window_lost_before ? window_lost_before(display, error) : 0;
}

// The connection to the X server is broken: Xlib can go on with nothing.
int window_lost_io_error(Display*) {
    window_lost_call();
    return 0;
}
#endif

} // namespace

// Xlib is SDL's own, found where SDL loaded it: the program is not linked with a second copy.
// The handlers are the process's, so they serve each connection SDL opened.
void window_lost_watch(SDL_Window* window, void (*lost)()) {
    window_lost_call = lost;
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    void* xlib = SDL_LoadObject("libX11.so.6");
    if (xlib == nullptr) return;
    auto set_io = reinterpret_cast<decltype(&XSetIOErrorHandler)>(
        SDL_LoadFunction(xlib, "XSetIOErrorHandler"));
    auto set_error =
        reinterpret_cast<decltype(&XSetErrorHandler)>(SDL_LoadFunction(xlib, "XSetErrorHandler"));
    window_lost_id = info.info.x11.window;
    if (set_io) set_io(window_lost_io_error);
    if (set_error) window_lost_before = set_error(window_lost_error);
    // Xlib stays loaded as long as SDL keeps it: this handle only counts one more use.
    SDL_UnloadObject(xlib);
#else
    (void)window;
#endif
}
