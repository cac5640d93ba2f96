// Sharp bilinear scaling of the monitor's picture into the window: each pixel is first repeated
// the largest whole number of times that fits, and that is stretched the rest of the way with
// linear filtering, so that every one-pixel line comes out equally thick and still sharp.
#pragma once

#include <cstdint>
#include <vector>

// One target pixel along one axis: a blend of two neighbouring source pixels.
struct WindowScaleTap {
    int first = 0, second = 0; // source pixels; second is first + 1, or first when unblended
    uint16_t weight = 0;       // of the second, in 256ths
};

// The taps of each of `target` pixels showing `source` pixels along one axis.
std::vector<WindowScaleTap> window_scale_taps(int source, int target);

// The target pixels that read any of source pixels [first, last]; false when none does.
bool window_scale_targets(const std::vector<WindowScaleTap>& taps, int first, int last,
                          int& first_target, int& last_target);

// Target pixels [x0, x1) x [y0, y1).
struct WindowScaleArea {
    int x0, x1, y0, y1;
};

// Scales the source picture (0x00RRGGBB, `source_width` a row) into the area of a picture sized
// as the taps are; `target` points at target pixel (0, 0) and has `pitch` pixels a row. Target
// pixels get 0xFF in their top byte.
void window_scale_area(const uint32_t* source, int source_width,
                       const std::vector<WindowScaleTap>& columns,
                       const std::vector<WindowScaleTap>& rows, uint32_t* target, int pitch,
                       const WindowScaleArea& area);
