// Where the monitor's picture lies in the window: a 4:3 screen with its border around it,
// letterboxed in black, and the mapping between window points and picture pixels.
#pragma once

#include <cstdint>

struct WindowRect {
    int x = 0, y = 0, w = 0, h = 0;
};

struct WindowLayout {
    WindowRect monitor; // the picture and its border (overscan), 4:3
    WindowRect picture; // the picture alone, 4:3, whatever its own resolution
};

// The border is this fraction of the picture's size on each side.
constexpr int WINDOW_BORDER_PARTS = 32;

// The layout in a drawing area of this size.
WindowLayout window_layout(int width, int height);

// The window size that shows the picture at `scale` times 640 x 480, with its border.
void window_size_for_scale(int scale, int& width, int& height);

// The pixel of a picture_width x picture_height picture shown at host pixel (x, y), where the
// picture is shown over `picture`, clamped to the picture: for the window and the page alike.
// It is the pixel shown there, whose sample the renderer takes at the host pixel's middle, not
// the one under its corner: where the picture is stretched by a fraction, flooring the corner
// would pick the pixel before the one the player sees, and at a shrunk picture's far edge the
// last pixel shown would never be reached.
void window_pixel_at(const WindowRect& picture, int picture_width, int picture_height, int x, int y,
                     int16_t& row, int16_t& col);

// The point at the middle of where pixel (row, col) is shown.
void window_point_of_pixel(const WindowLayout& layout, int picture_width, int picture_height,
                           int16_t row, int16_t col, int& x, int& y);

int window_rect_contains(const WindowRect& rect, int x, int y);
