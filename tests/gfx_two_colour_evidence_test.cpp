// Pictures of the two-colour and Hercules screens as their monitors show them, written as PNGs
// to be looked at: a page of lines, fills and moved images in modes 6 and 0.
#include "app/png_write.h"
#include "gfx/gfx.h"
#include "pc/machine.h"
#include "pc/video.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

std::string output_dir() {
    const char* dir = std::getenv("VELDAR_TEST_OUTPUT");
    const std::string path = dir && *dir ? dir : "build/test-output";
    std::filesystem::create_directories(path);
    return path;
}

// Scaled to the screen, so that both pages fill their monitors.
void draw_page() {
    const int16_t w = screen_width, h = screen_height;
    gfx_fill_rect(0, 0, static_cast<int16_t>(h - 1), static_cast<int16_t>(w - 1), 0, OP_REPLACE);
    gfx_fill_rect(0, 0, 0, static_cast<int16_t>(w - 1), 1, OP_REPLACE);
    gfx_fill_rect(static_cast<int16_t>(h - 1), 0, static_cast<int16_t>(h - 1),
                  static_cast<int16_t>(w - 1), 1, OP_REPLACE);
    gfx_line(0, 0, static_cast<int16_t>(h - 1), 0, 1, OP_REPLACE);
    gfx_line(0, static_cast<int16_t>(w - 1), static_cast<int16_t>(h - 1),
             static_cast<int16_t>(w - 1), 1, OP_REPLACE);

    // A fan of lines of every slope from the centre of the left half.
    const int16_t cr = static_cast<int16_t>(h / 2), cc = static_cast<int16_t>(w / 4);
    const int16_t rr = static_cast<int16_t>(h / 2 - 8), rc = static_cast<int16_t>(w / 4 - 8);
    for (int16_t i = 0; i <= 16; ++i) {
        const int16_t dr = static_cast<int16_t>(-rr + 2 * rr * i / 16);
        const int16_t dc = static_cast<int16_t>(-rc + 2 * rc * i / 16);
        gfx_line(cr, cc, static_cast<int16_t>(cr + dr), static_cast<int16_t>(cc - rc), 1, OP_XOR);
        gfx_line(cr, cc, static_cast<int16_t>(cr + dr), static_cast<int16_t>(cc + rc), 1, OP_XOR);
        gfx_line(cr, cc, static_cast<int16_t>(cr - rr), static_cast<int16_t>(cc + dc), 1, OP_XOR);
        gfx_line(cr, cc, static_cast<int16_t>(cr + rr), static_cast<int16_t>(cc + dc), 1, OP_XOR);
    }

    // Overlapping exclusive-or rectangles in the right half, a checker board of single pixels
    // and one block copied to an odd column below.
    const int16_t left = static_cast<int16_t>(w / 2 + 16);
    for (int16_t i = 0; i < 6; ++i) {
        const int16_t row = static_cast<int16_t>(8 + i * h / 16);
        const int16_t col = static_cast<int16_t>(left + i * 23);
        gfx_fill_rect(row, col, static_cast<int16_t>(row + h / 5), static_cast<int16_t>(col + 80),
                      1, OP_XOR);
    }
    for (int16_t row = 0; row < 24; ++row)
        for (int16_t col = 0; col < 48; ++col)
            if ((row / 4 + col / 4) % 2 == 0)
                gfx_plot(static_cast<int16_t>(h / 2 + 10 + row), static_cast<int16_t>(left + col),
                         1, OP_REPLACE);
    std::vector<uint8_t> image(static_cast<size_t>(h / 3) * 13);
    gfx_get_image(8, left, static_cast<int16_t>(h / 3), 100, image.data());
    gfx_put_image(static_cast<int16_t>(h - h / 3 - 8), static_cast<int16_t>(left + 123),
                  static_cast<int16_t>(h / 3), 100, image.data());
}

void snapshot(VideoMode mode, const char* name) {
    PcSettings settings;
    settings.vga = false;
    settings.cga = mode == 6;
    settings.hercules = mode == 0;
    pc_power_on(settings);
    gfx_set_mode(mode);
    draw_page();
    PcPicture picture;
    video_picture(picture, false);
    ASSERT_EQ(picture.width, screen_width);
    ASSERT_EQ(picture.height, screen_height);
    std::string error;
    EXPECT_TRUE(png_write(output_dir() + "/" + name, picture.width, picture.height,
                          picture.pixels.data(), error))
        << error;
}

TEST(GfxTwoColourEvidence, DrawingPagesInModes6And0) {
    snapshot(6, "two_colour_mode6_drawing.png");
    snapshot(0, "two_colour_hercules_drawing.png");
}

} // namespace
