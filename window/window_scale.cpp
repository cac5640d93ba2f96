#include "window/window_scale.h"

#include <algorithm>

std::vector<WindowScaleTap> window_scale_taps(int source, int target) {
    std::vector<WindowScaleTap> taps(target > 0 ? target : 0);
    if (source <= 0) return taps;
    // The picture repeated `whole` times along this axis is `middle` pixels long; the target
    // pixel's middle falls at (2t + 1) / 2 x middle / target in it, counted from pixel middles.
    int whole = std::max(1, target / source);
    int64_t middle = static_cast<int64_t>(source) * whole;
    int64_t denominator = 2 * static_cast<int64_t>(target);
    for (int t = 0; t < target; ++t) {
        int64_t numerator = (2 * static_cast<int64_t>(t) + 1) * middle - target;
        WindowScaleTap& tap = taps[t];
        if (numerator <= 0) continue; // before the middle of the first pixel
        int64_t at = numerator / denominator;
        int64_t fraction = numerator - at * denominator;
        int64_t next = std::min(at + 1, middle - 1);
        tap.first = static_cast<int>(at / whole);
        tap.second = static_cast<int>(next / whole);
        if (tap.second != tap.first)
            tap.weight = static_cast<uint16_t>((fraction * 256 + denominator / 2) / denominator);
        if (tap.weight == 0) tap.second = tap.first;
        if (tap.weight == 256) {
            tap.first = tap.second;
            tap.weight = 0;
        }
    }
    return taps;
}

bool window_scale_targets(const std::vector<WindowScaleTap>& taps, int first, int last,
                          int& first_target, int& last_target) {
    first_target = -1;
    for (int t = 0; t < static_cast<int>(taps.size()); ++t) {
        if (taps[t].second < first || taps[t].first > last) continue;
        if (first_target < 0) first_target = t;
        last_target = t;
    }
    return first_target >= 0;
}

namespace {

// Red and blue blended together, then green: each channel stays inside its own bits.
uint32_t blend(uint32_t a, uint32_t b, uint32_t weight) {
    if (weight == 0) return a;
    uint32_t keep = 256 - weight;
    uint32_t rb = ((a & 0xFF00FF) * keep + (b & 0xFF00FF) * weight) >> 8;
    uint32_t g = ((a & 0x00FF00) * keep + (b & 0x00FF00) * weight) >> 8;
    return (rb & 0xFF00FF) | (g & 0x00FF00);
}

} // namespace

void window_scale_area(const uint32_t* source, int source_width,
                       const std::vector<WindowScaleTap>& columns,
                       const std::vector<WindowScaleTap>& rows, uint32_t* target, int pitch,
                       const WindowScaleArea& area) {
    for (int y = area.y0; y < area.y1; ++y) {
        const WindowScaleTap& r = rows[y];
        const uint32_t* upper = source + static_cast<int64_t>(r.first) * source_width;
        const uint32_t* lower = source + static_cast<int64_t>(r.second) * source_width;
        uint32_t* out = target + static_cast<int64_t>(y) * pitch;
        for (int x = area.x0; x < area.x1; ++x) {
            const WindowScaleTap& c = columns[x];
            uint32_t top = blend(upper[c.first], upper[c.second], c.weight);
            uint32_t bottom = r.weight ? blend(lower[c.first], lower[c.second], c.weight) : top;
            out[x] = 0xFF000000 | blend(top, bottom, r.weight);
        }
    }
}
