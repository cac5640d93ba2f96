// Pictures of the two-colour and Hercules screens as their monitors show them, written as PNGs
// and pinned to their goldens: pages of lines, fills and images, of shapes, of text and of both
// bitmap fonts.
#include "gfx/gfx.h"
#include "gfx/shapes.h"
#include "gfx/text.h"
#include "golden.h"
#include "pc/machine.h"
#include "pc/video.h"
#include "script/png_write.h"
#include "test_paths.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

std::string output_dir() {
    return test_output("gfx").string();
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

int16_t across(int16_t per_mille) {
    return static_cast<int16_t>(screen_width * per_mille / 1000);
}
int16_t down(int16_t per_mille) {
    return static_cast<int16_t>(screen_height * per_mille / 1000);
}

// Outlines, boxes, ellipses and discs of both kinds, some in exclusive or over others.
void draw_shapes_page() {
    gfx_clear(0);
    gfx_rect(0, 0, static_cast<int16_t>(screen_height - 1), static_cast<int16_t>(screen_width - 1),
             1, OP_REPLACE);
    for (int16_t i = 0; i < 5; ++i)
        gfx_rect(down(static_cast<int16_t>(30 + i * 40)), across(static_cast<int16_t>(20 + i * 25)),
                 down(static_cast<int16_t>(300 + i * 40)),
                 across(static_cast<int16_t>(200 + i * 25)), 1, OP_XOR);
    gfx_box(down(550), across(20), down(950), across(300), {1, OP_REPLACE, 1, OP_REPLACE});
    gfx_box(down(600), across(50), down(900), across(270), {0, OP_REPLACE, 0, OP_REPLACE});
    gfx_box(down(650), across(80), down(850), across(240), {1, OP_REPLACE, 0, OP_REPLACE});
    gfx_ellipse({down(250), across(520), across(300), down(420)}, 1, OP_REPLACE);
    gfx_ellipse({down(250), across(520), across(150), down(420)}, 1, OP_XOR);
    gfx_ellipse({down(250), across(520), across(300), down(200)}, 1, OP_XOR);
    gfx_disc({down(250), across(820), across(200), down(400)}, {1, OP_REPLACE, 1, OP_REPLACE});
    gfx_disc({down(250), across(820), across(100), down(200)}, {1, OP_XOR, 1, OP_XOR});
    for (int16_t i = 0; i < 6; ++i) {
        const int16_t size = static_cast<int16_t>(4 + i * 8);
        gfx_disc({down(740), across(static_cast<int16_t>(400 + i * 95)), size, size},
                 {1, OP_REPLACE, 0, OP_REPLACE});
        gfx_disc({down(900), across(static_cast<int16_t>(400 + i * 95)), size,
                  static_cast<int16_t>(size / 2)},
                 {1, OP_REPLACE, 1, OP_REPLACE});
    }
}

// Bitmap strings in both fonts, inverse text, screen text on the 80 x 25 grid, scaled glyphs and
// stretched stroke text.
void draw_text_page() {
    gfx_clear(0);
    gfx_string_8x8(2, 4, 1, OP_REPLACE, "8 x 8: Nine Men's Morris  0123456789 !?()");
    gfx_string_8x14(12, 4, 1, OP_REPLACE, "8 x 14: The computer moves. Your turn.");
    gfx_fill_rect(28, 0, 49, static_cast<int16_t>(screen_width - 1), 1, OP_REPLACE);
    gfx_string_8x8(30, 4, 0, OP_REPLACE, "Inverse 8 x 8 in colour 0");
    gfx_string_8x14(38, 4, 0, OP_REPLACE, "Inverse 8 x 14");
    gfx_text_lines(down(300), 0, 1, OP_REPLACE, "Screen text line one/line two/  indented three");
    const char codes[] = {1, 2, 3, 4, 5, 6, 14, 24, 25, 26, 27, 127, '\x80', 0};
    gfx_string_8x8(down(300), across(500), 1, OP_REPLACE, codes);
    for (int16_t i = 0; i < 4; ++i)
        gfx_glyph_scaled(down(480), across(static_cast<int16_t>(20 + i * 60)),
                         static_cast<int16_t>(1 + i), static_cast<int16_t>(1 + i), 1, OP_REPLACE,
                         static_cast<int16_t>("Mill"[i]));
    gfx_stroke_text(down(560), across(330), down(120), across(300), 1, OP_REPLACE, "You win!");
    gfx_stroke_text(down(560), across(660), down(120), across(320), 1, OP_REPLACE, "A draw!");
    gfx_fill_rect(down(640), 0, static_cast<int16_t>(screen_height - 1),
                  static_cast<int16_t>(screen_width - 1), 1, OP_REPLACE);
    gfx_stroke_text(down(940), across(30), down(280), across(940), 0, OP_REPLACE,
                    "Nine Men's Morris");
}

// Every code of both bitmap fonts, at columns of every bit offset: the left half in colour 1 on
// 0 (one image put a cell), the right half in colour 0 on 1 (read, merge and put).
void draw_fonts_page() {
    gfx_clear(0);
    const int16_t half = static_cast<int16_t>(screen_width / 2);
    gfx_fill_rect(0, half, static_cast<int16_t>(screen_height - 1),
                  static_cast<int16_t>(screen_width - 1), 1, OP_REPLACE);
    for (int16_t side = 0; side < 2; ++side) {
        const int16_t colour = static_cast<int16_t>(1 - side);
        const int16_t left = static_cast<int16_t>(side * half + 4);
        for (int16_t code = 0; code <= 128; ++code) {
            const int16_t row = static_cast<int16_t>(2 + code / 32 * 10);
            const int16_t col = static_cast<int16_t>(left + code % 32 * 9);
            gfx_glyph_8x8(row, col, colour, OP_REPLACE, code);
        }
        for (int16_t code = 0; code < 128; ++code) {
            const int16_t row = static_cast<int16_t>(56 + code / 32 * 16);
            const int16_t col = static_cast<int16_t>(left + code % 32 * 9);
            gfx_glyph_8x14(row, col, colour, OP_REPLACE, code);
        }
        gfx_string_8x8(126, left, colour, OP_REPLACE, "The quick brown fox jumps");
        gfx_string_8x14(136, left, colour, OP_REPLACE, "over the lazy dog.");
    }
}

void snapshot(VideoMode mode, void (*draw)(), const char* name) {
    PcSettings settings;
    settings.vga = false;
    settings.cga = mode == 6;
    settings.hercules = mode == 0;
    pc_power_on(settings);
    gfx_set_mode(mode);
    draw();
    PcPicture picture;
    video_picture(picture, false);
    ASSERT_EQ(picture.width, screen_width);
    ASSERT_EQ(picture.height, screen_height);
    std::string error;
    EXPECT_TRUE(png_write(output_dir() + "/" + name, picture.width, picture.height,
                          picture.pixels.data(), error))
        << error;
    golden_expect("evidence/" + std::string(name).substr(0, std::string(name).size() - 4), picture);
}

TEST(GfxTwoColourEvidence, PagesInModes6And0) {
    const struct {
        void (*draw)();
        const char* name;
    } pages[] = {{draw_page, "drawing"},
                 {draw_shapes_page, "shapes"},
                 {draw_text_page, "text"},
                 {draw_fonts_page, "fonts"}};
    for (const auto& page : pages) {
        snapshot(6, page.draw, (std::string("two_colour_mode6_") + page.name + ".png").c_str());
        snapshot(0, page.draw, (std::string("two_colour_hercules_") + page.name + ".png").c_str());
    }
}

} // namespace
