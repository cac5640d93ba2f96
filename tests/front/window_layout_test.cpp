#include "front/window_layout.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

TEST(WindowLayout, DefaultSizeShowsThePictureAtTheScaleWithItsBorder) {
    int w, h;
    window_size_for_scale(1, w, h);
    WindowLayout layout = window_layout(w, h);
    EXPECT_EQ(layout.monitor.x, 0);
    EXPECT_EQ(layout.monitor.w, w);
    EXPECT_EQ(layout.picture.w, 640);
    EXPECT_EQ(layout.picture.h, 480);
    EXPECT_EQ(layout.picture.x, 20);
    EXPECT_EQ(layout.picture.y, 15);
}

TEST(WindowLayout, OtherShapesAreLetterboxedAroundA4By3Monitor) {
    const int sizes[][2] = {{1920, 1080}, {700, 1000}, {681, 510}, {333, 251}};
    for (const auto& size : sizes) {
        WindowLayout l = window_layout(size[0], size[1]);
        for (const WindowRect& r : {l.monitor, l.picture}) {
            EXPECT_LE(std::abs(r.w * 3 - r.h * 4), 4) << size[0] << "x" << size[1];
            EXPECT_LE(std::abs((r.x * 2 + r.w) - size[0]), 1);
            EXPECT_LE(std::abs((r.y * 2 + r.h) - size[1]), 1);
        }
        EXPECT_TRUE(l.monitor.w == size[0] || l.monitor.h == size[1]);
        EXPECT_GT(l.picture.x, l.monitor.x);
        EXPECT_GT(l.picture.y, l.monitor.y);
    }
}

TEST(WindowLayout, PixelsAndWindowPointsMapBothWays) {
    const int pictures[][2] = {{640, 350}, {640, 200}, {720, 348}};
    const int windows[][2] = {{680, 510}, {1360, 1020}, {1920, 1080}};
    for (const auto& win : windows) {
        WindowLayout l = window_layout(win[0], win[1]);
        for (const auto& pic : pictures) {
            // A picture shown smaller than its resolution loses pixels; one shown larger loses
            // none.
            bool every_pixel_shown = l.picture.w >= pic[0] && l.picture.h >= pic[1];
            for (int16_t row = 0; every_pixel_shown && row < pic[1]; row += 7) {
                for (int16_t col = 0; col < pic[0]; col += 5) {
                    int x, y;
                    window_point_of_pixel(l, pic[0], pic[1], row, col, x, y);
                    int16_t r, c;
                    window_pixel_at(l.picture, pic[0], pic[1], x, y, r, c);
                    ASSERT_EQ(r, row) << win[0] << "x" << win[1] << " " << pic[0] << "x" << pic[1];
                    ASSERT_EQ(c, col) << win[0] << "x" << win[1] << " " << pic[0] << "x" << pic[1];
                }
            }
            // Outside the picture the pointer stays on its edge.
            int16_t r, c;
            window_pixel_at(l.picture, pic[0], pic[1], 0, 0, r, c);
            EXPECT_EQ(r, 0);
            EXPECT_EQ(c, 0);
            window_pixel_at(l.picture, pic[0], pic[1], win[0] - 1, win[1] - 1, r, c);
            EXPECT_EQ(r, pic[1] - 1);
            EXPECT_EQ(c, pic[0] - 1);
        }
    }
}

// However small the window, the picture keeps a pixel of it, and every point maps into both.
TEST(WindowLayout, TheSmallestWindowsStillShowAPixel) {
    const int sizes[][2] = {{1, 1}, {1, 2}, {2, 1}, {2, 2}, {1, 700}, {700, 1}, {3, 3}, {40, 2}};
    const int pictures[][2] = {{640, 350}, {720, 348}};
    for (const auto& size : sizes) {
        WindowLayout l = window_layout(size[0], size[1]);
        for (const WindowRect& r : {l.monitor, l.picture}) {
            EXPECT_GE(r.w, 1) << size[0] << "x" << size[1];
            EXPECT_GE(r.h, 1) << size[0] << "x" << size[1];
            EXPECT_GE(r.x, 0);
            EXPECT_GE(r.y, 0);
            EXPECT_LE(r.x + r.w, size[0]);
            EXPECT_LE(r.y + r.h, size[1]);
        }
        for (const auto& pic : pictures) {
            for (int y = 0; y < size[1]; ++y) {
                for (int x = 0; x < size[0]; ++x) {
                    int16_t row = -1, col = -1;
                    window_pixel_at(l.picture, pic[0], pic[1], x, y, row, col);
                    ASSERT_TRUE(row >= 0 && row < pic[1] && col >= 0 && col < pic[0])
                        << size[0] << "x" << size[1] << " at " << x << "," << y;
                }
            }
            int x = -1, y = -1;
            window_point_of_pixel(l, pic[0], pic[1], static_cast<int16_t>(pic[1] - 1),
                                  static_cast<int16_t>(pic[0] - 1), x, y);
            EXPECT_TRUE(window_rect_contains(l.picture, x, y)) << size[0] << "x" << size[1];
        }
    }
}

// A window with no drawing area at all has nothing to show, and a point maps to the corner.
// The pointer is over the monitor from its first pixel to its last, on every side, however the
// window letterboxes it.
TEST(WindowLayout, TheMonitorEndsAtItsEdgePixels) {
    const int sizes[][2] = {{1920, 1080}, {700, 1000}, {680, 510}};
    for (const auto& size : sizes) {
        const WindowRect m = window_layout(size[0], size[1]).monitor;
        const struct {
            int x, y, over;
        } cases[] = {
            {m.x, m.y, 1},
            {m.x + m.w - 1, m.y + m.h - 1, 1},
            {m.x - 1, m.y + m.h / 2, 0},
            {m.x + m.w, m.y + m.h / 2, 0},
            {m.x + m.w / 2, m.y - 1, 0},
            {m.x + m.w / 2, m.y + m.h, 0},
        };
        for (const auto& c : cases)
            EXPECT_EQ(window_rect_contains(m, c.x, c.y), c.over)
                << size[0] << "x" << size[1] << " at " << c.x << "," << c.y;
    }
}

TEST(WindowLayout, AWindowWithNoAreaMapsToTheFirstPixel) {
    WindowLayout l = window_layout(0, 0);
    int16_t row = -1, col = -1;
    window_pixel_at(l.picture, 640, 480, 0, 0, row, col);
    EXPECT_EQ(row, 0);
    EXPECT_EQ(col, 0);
}

} // namespace
