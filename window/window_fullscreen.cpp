#include "window/window_fullscreen.h"

#include <SDL_syswm.h>

namespace {

// An X server's window manager says so on the root window (the property that the desktop
// standards name for it); other systems always manage their windows. Xlib is SDL's own, found
// where SDL loaded it: the program is not linked with a second copy of its set-up.
bool window_managed(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
    void* xlib = SDL_LoadObject("libX11.so.6");
    if (xlib == nullptr) return true;
    auto intern = reinterpret_cast<decltype(&XInternAtom)>(SDL_LoadFunction(xlib, "XInternAtom"));
    auto property = reinterpret_cast<decltype(&XGetWindowProperty)>(
        SDL_LoadFunction(xlib, "XGetWindowProperty"));
    auto release = reinterpret_cast<decltype(&XFree)>(SDL_LoadFunction(xlib, "XFree"));
    bool managed = true;
    if (intern && property && release) {
        Display* display = info.info.x11.display;
        Atom check = intern(display, "_NET_SUPPORTING_WM_CHECK", True);
        Atom type = None;
        int format = 0;
        unsigned long items = 0, left = 0;
        unsigned char* data = nullptr;
        managed = check != None &&
                  property(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW,
                           &type, &format, &items, &left, &data) == Success &&
                  items == 1;
        if (data) release(data);
    }
    SDL_UnloadObject(xlib);
    return managed;
#else
    (void)window;
    return true;
#endif
}

} // namespace

bool window_fullscreen_is(SDL_Window* window, const WindowFullscreen& f) {
    return f.by_hand || (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN);
}

void window_fullscreen_set(SDL_Window* window, WindowFullscreen& f, bool full) {
    if (full == window_fullscreen_is(window, f)) return;
    if (!f.by_hand && window_managed(window)) {
        SDL_SetWindowFullscreen(window, full ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        return;
    }
    // Asked of SDL, the window would be drawn for the whole display and left at its size.
    if (full) {
        SDL_GetWindowPosition(window, &f.windowed.x, &f.windowed.y);
        SDL_GetWindowSize(window, &f.windowed.w, &f.windowed.h);
        SDL_Rect display;
        if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &display) != 0) return;
        SDL_SetWindowPosition(window, display.x, display.y);
        SDL_SetWindowSize(window, display.w, display.h);
    } else {
        SDL_SetWindowSize(window, f.windowed.w, f.windowed.h);
        SDL_SetWindowPosition(window, f.windowed.x, f.windowed.y);
    }
    f.by_hand = full;
}
