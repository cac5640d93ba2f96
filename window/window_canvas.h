// What the window shows, drawn by the CPU into the window's own pixels: the monitor's picture
// in its 4:3 place with its border, scaled sharp bilinear, and drawn again only where it changed.
// No renderer is made where the window has pixels of its own, so no OpenGL driver is loaded.
#pragma once

#include "front/window_layout.h"
#include "pc/video.h"
#include "window/window_scale.h"

#include <SDL.h>

#include <vector>

struct WindowCanvas {
    SDL_Window* window = nullptr;
    SDL_Surface* surface = nullptr; // the window's own pixels
    // Only where the window has no pixels of its own: SDL shows ours through a renderer.
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    // Ours, when the window's pixels are not 32-bit RGB or there is a renderer.
    SDL_Surface* own = nullptr;
    int width = 0, height = 0;
    WindowLayout layout;
    std::vector<WindowScaleTap> columns, rows;
    PcPicture drawn; // the picture as drawn last
    bool whole = true;
};

// False, with SDL's error set, when nothing can be drawn in the window.
bool window_canvas_open(WindowCanvas& canvas, SDL_Window* window);
void window_canvas_close(WindowCanvas& canvas);
// The window was resized or uncovered: the next show draws all of it.
void window_canvas_invalidate(WindowCanvas& canvas);
// Draws where the picture differs from the one drawn last and puts that on the screen. False,
// with SDL's error set, when the window cannot be drawn in.
bool window_canvas_show(WindowCanvas& canvas, const PcPicture& picture);
