// The window filling its display, and back: a window manager does it when asked, but on an X
// server without one nobody would, so there the window is moved over the display itself.
#pragma once

#include <SDL.h>

struct WindowFullscreen {
    bool by_hand = false; // the window covers the display by its own place and size
    SDL_Rect windowed{};  // where it was before, to go back to
};

// Whether the window fills its display now.
bool window_fullscreen_is(SDL_Window* window, const WindowFullscreen& f);
// Makes the window fill its display, or brings it back to where it was.
void window_fullscreen_set(SDL_Window* window, WindowFullscreen& f, bool full);
