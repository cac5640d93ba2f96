#include "front/window_layout.h"

#include <algorithm>

namespace {

// The largest 4:3 rectangle of at most width x height, centred in `around`. Where `around` has
// room for a pixel, a side is never less than one, however small the window: every point of it
// then shows some pixel of the picture.
WindowRect fit_four_by_three(const WindowRect& around, int width, int height) {
    int w = std::max(std::min(width, height * 4 / 3), std::min(around.w, 1));
    int h = std::max(w * 3 / 4, std::min(around.h, 1));
    return {around.x + (around.w - w) / 2, around.y + (around.h - h) / 2, w, h};
}

} // namespace

WindowLayout window_layout(int width, int height) {
    WindowLayout layout;
    layout.monitor = fit_four_by_three({0, 0, width, height}, width, height);
    const WindowRect& m = layout.monitor;
    constexpr int whole = WINDOW_BORDER_PARTS + 2;
    layout.picture =
        fit_four_by_three(m, m.w * WINDOW_BORDER_PARTS / whole, m.h * WINDOW_BORDER_PARTS / whole);
    return layout;
}

void window_size_for_scale(int scale, int& width, int& height) {
    constexpr int whole = WINDOW_BORDER_PARTS + 2;
    width = scale * 640 * whole / WINDOW_BORDER_PARTS;
    height = scale * 480 * whole / WINDOW_BORDER_PARTS;
}

void window_pixel_at(const WindowRect& p, int picture_width, int picture_height, int x, int y,
                     int16_t& row, int16_t& col) {
    if (p.w <= 0 || p.h <= 0) {
        row = col = 0;
        return;
    }
    long c = ((2L * (x - p.x) + 1) * picture_width) / (2L * p.w);
    long r = ((2L * (y - p.y) + 1) * picture_height) / (2L * p.h);
    if (x < p.x) c = 0;
    if (y < p.y) r = 0;
    col = static_cast<int16_t>(std::clamp<long>(c, 0, picture_width - 1));
    row = static_cast<int16_t>(std::clamp<long>(r, 0, picture_height - 1));
}

void window_point_of_pixel(const WindowLayout& layout, int picture_width, int picture_height,
                           int16_t row, int16_t col, int& x, int& y) {
    const WindowRect& p = layout.picture;
    x = p.x + static_cast<int>(((2L * col + 1) * p.w) / (2L * picture_width));
    y = p.y + static_cast<int>(((2L * row + 1) * p.h) / (2L * picture_height));
}

int window_rect_contains(const WindowRect& rect, int x, int y) {
    return x >= rect.x && x < rect.x + rect.w && y >= rect.y && y < rect.y + rect.h ? 1 : 0;
}
