// A display that goes away under the window: the X server ends, or another client destroys the
// window. Xlib would end the process itself, with status 1 and a message of its own; the window
// is told instead, so that it ends the session as closing the window does.
#pragma once

#include <SDL.h>

// From now on, a lost display calls `lost`, which must not return, on whichever thread met it.
void window_lost_watch(SDL_Window* window, void (*lost)());
