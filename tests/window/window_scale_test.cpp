#include "window/window_scale.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// The brightness of each target row (or column) under a one-pixel white line every fourth pixel
// of a black picture, along an axis of `source` pixels shown at `target`.
std::vector<int> lines_shown(int source, int target) {
    std::vector<uint32_t> picture(source);
    for (int i = 1; i < source; i += 4)
        picture[i] = 0xFFFFFF;
    std::vector<WindowScaleTap> one = window_scale_taps(1, 1),
                                taps = window_scale_taps(source, target);
    std::vector<uint32_t> shown(target);
    // The axis as a picture one pixel wide: each target row reads one column.
    window_scale_area(picture.data(), 1, one, taps, shown.data(), 1, {0, 1, 0, target});
    std::vector<int> levels(target);
    for (int t = 0; t < target; ++t)
        levels[t] = static_cast<int>(shown[t] & 0xFF);
    return levels;
}

TEST(WindowScale, WholeFactorsRepeatAndOnlyTheRestIsBlended) {
    struct Case {
        int source, target;
        std::vector<int> first, second, weight;
    };
    const Case cases[] = {
        {2, 4, {0, 0, 1, 1}, {0, 0, 1, 1}, {0, 0, 0, 0}},
        // Three times, and one seventh more: the middle pixel is half of each.
        {2, 7, {0, 0, 0, 0, 1, 1, 1}, {0, 0, 0, 1, 1, 1, 1}, {0, 0, 0, 128, 0, 0, 0}},
        {3, 4, {0, 0, 1, 2}, {0, 1, 2, 2}, {0, 160, 96, 0}},
        {3, 3, {0, 1, 2}, {0, 1, 2}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        std::vector<WindowScaleTap> taps = window_scale_taps(c.source, c.target);
        ASSERT_EQ(taps.size(), c.first.size());
        for (size_t t = 0; t < taps.size(); ++t) {
            EXPECT_EQ(taps[t].first, c.first[t]) << c.source << " to " << c.target << " at " << t;
            EXPECT_EQ(taps[t].second, c.second[t]) << c.source << " to " << c.target << " at " << t;
            EXPECT_EQ(taps[t].weight, c.weight[t]) << c.source << " to " << c.target << " at " << t;
        }
    }
}

TEST(WindowScale, BlendsEachChannelAcrossAndDown) {
    // Black, red / green, blue, shown at 3 x 3: the middle is half of each neighbour.
    const uint32_t picture[] = {0x000000, 0xFF0000, 0x00FF00, 0x0000FF};
    std::vector<WindowScaleTap> taps = window_scale_taps(2, 3);
    uint32_t shown[9] = {};
    window_scale_area(picture, 2, taps, taps, shown, 3, {0, 3, 0, 3});
    const uint32_t expected[9] = {0xFF000000, 0xFF7F0000, 0xFFFF0000, 0xFF007F00, 0xFF3F3F3F,
                                  0xFF7F007F, 0xFF00FF00, 0xFF007F7F, 0xFF0000FF};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(shown[i], expected[i]) << "pixel " << i;
}

TEST(WindowScale, AChangedSourcePixelRedrawsEveryTargetPixelThatReadsIt) {
    std::vector<WindowScaleTap> taps = window_scale_taps(2, 7);
    int first = 0, last = 0;
    ASSERT_TRUE(window_scale_targets(taps, 1, 1, first, last));
    EXPECT_EQ(first, 3);
    EXPECT_EQ(last, 6);
    ASSERT_TRUE(window_scale_targets(taps, 0, 0, first, last));
    EXPECT_EQ(first, 0);
    EXPECT_EQ(last, 3);
    EXPECT_FALSE(window_scale_targets(taps, 2, 5, first, last));
}

TEST(WindowScale, OnePixelLinesComeOutEvenAndSharp) {
    // The picture heights and widths of the modes, at window sizes from 1 to 8 times 640 x 480
    // and at sizes a resized window gives.
    const int sources[] = {350, 200, 348, 640, 720};
    const int targets[] = {480, 960, 1440, 1920, 3840, 1017, 1333, 2001};
    for (int source : sources) {
        for (int target : targets) {
            if (target < 2 * source) continue;
            std::vector<int> levels = lines_shown(source, target);
            std::vector<WindowScaleTap> taps = window_scale_taps(source, target);
            // Each target pixel blends at most one lit source pixel: its light is that line's.
            std::vector<int> light(source, 0), peak(source, 0);
            for (int t = 0; t < target; ++t) {
                int line = taps[t].first % 4 == 1 ? taps[t].first : taps[t].second;
                light[line] += levels[t];
                peak[line] = std::max(peak[line], levels[t]);
            }
            int low = 1 << 30, high = 0;
            for (int line = 1; line < source; line += 4) {
                low = std::min(low, light[line]);
                high = std::max(high, light[line]);
                EXPECT_EQ(peak[line], 255) << source << " to " << target << ", line " << line;
            }
            // Nearest pixels alone would make some lines a whole target pixel thicker.
            EXPECT_LE(high - low, 255 / 4)
                << source << " to " << target << ": light " << low << " to " << high;
        }
    }
}

} // namespace
