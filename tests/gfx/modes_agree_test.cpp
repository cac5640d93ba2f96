// One picture drawn through the drawing interface comes out the same, pixel for pixel, in the
// 16-colour, two-colour and Hercules modes wherever they share coordinates and colours: the
// top-left 640 x 200 pixels in colours 0 and 1.
#include "gfx/gfx.h"
#include "gfx/shapes.h"
#include "gfx/text.h"
#include "pc/machine.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

constexpr int16_t SHARED_WIDTH = 640, SHARED_HEIGHT = 200;

// Lines of every slope, overlapping fills and exclusive-or, and image blocks moved to other
// bit offsets: everything in colours 0 and 1 with the two ops that every driver numbers alike.
void draw_picture() {
    gfx_fill_rect(0, 0, SHARED_HEIGHT - 1, SHARED_WIDTH - 1, 0, OP_REPLACE);
    for (int16_t i = 0; i <= 24; ++i) {
        gfx_line(100, 100, static_cast<int16_t>(4 + i * 8), 4, 1, OP_XOR);
        gfx_line(100, 100, static_cast<int16_t>(4 + i * 8), 196, 1, OP_XOR);
        gfx_line(100, 100, 4, static_cast<int16_t>(4 + i * 8), 1, OP_XOR);
        gfx_line(100, 100, 196, static_cast<int16_t>(4 + i * 8), 1, OP_XOR);
    }
    for (int16_t i = 0; i < 12; ++i) {
        const int16_t row = static_cast<int16_t>(3 + i * 16);
        const int16_t col = static_cast<int16_t>(213 + i * 13);
        gfx_fill_rect(row, col, static_cast<int16_t>(row + 9 + i),
                      static_cast<int16_t>(col + 3 * i), 1, OP_XOR);
        gfx_fill_rect(static_cast<int16_t>(row + 4), static_cast<int16_t>(col + i),
                      static_cast<int16_t>(row + 6), static_cast<int16_t>(col + 40), 1, OP_XOR);
        gfx_line(row, col, static_cast<int16_t>(row + 15), static_cast<int16_t>(col + 60 - i * 7),
                 0, OP_REPLACE);
    }
    for (int16_t i = 0; i < 40; ++i)
        gfx_plot(static_cast<int16_t>(150 + i % 7), static_cast<int16_t>(400 + i * 3), 1, OP_XOR);

    std::vector<uint8_t> image(static_cast<size_t>(plane_count) * 60 * 13);
    gfx_get_image(70, 37, 60, 97, image.data());
    gfx_put_image(120, 451, 60, 97, image.data());
    gfx_put_image(2, 530, 60, 97, image.data());
    gfx_get_image(0, 0, 60, 97, image.data());
    gfx_put_image(135, 540, 60, 97, image.data());
}

// The shapes, and text drawn the way the system draws it (replace, colours 0 and 1), one
// character at a time: strings and screen text are spaced by the mode and so differ.
void draw_shapes_and_text() {
    gfx_fill_rect(0, 0, SHARED_HEIGHT - 1, SHARED_WIDTH - 1, 0, OP_REPLACE);
    gfx_rect(2, 2, 60, 150, 1, OP_XOR);
    gfx_rect(20, 30, 75, 180, 1, OP_XOR);
    gfx_box(80, 5, 130, 140, {1, OP_REPLACE, 1, OP_XOR});
    gfx_box(135, 9, 136, 200, {1, OP_REPLACE, 0, OP_REPLACE});
    gfx_ellipse({100, 250, 120, 70}, 1, OP_XOR);
    gfx_ellipse({100, 250, 61, 121}, 1, OP_XOR);
    gfx_disc({40, 330, 50, 30}, {1, OP_REPLACE, 1, OP_REPLACE});
    gfx_disc({40, 400, 41, 41}, {1, OP_REPLACE, 0, OP_REPLACE});
    gfx_disc({160, 330, 71, 55}, {1, OP_XOR, 1, OP_XOR});
    gfx_disc({160, 400, 2, 20}, {1, OP_REPLACE, 1, OP_REPLACE});
    gfx_disc({160, 420, 3, 3}, {1, OP_REPLACE, 0, OP_REPLACE});

    const char text[] = "Nine Men's Morris 0123";
    for (int16_t i = 0; text[i] != 0; ++i) {
        const int16_t col = static_cast<int16_t>(437 + i * 8);
        gfx_glyph_8x8(3, col, 1, OP_REPLACE, text[i]);
        gfx_glyph_8x14(14, col, 1, OP_REPLACE, text[i]);
    }
    gfx_fill_rect(32, 433, 70, 639, 1, OP_REPLACE);
    for (int16_t i = 0; text[i] != 0; ++i) {
        const int16_t col = static_cast<int16_t>(437 + i * 8);
        gfx_glyph_8x8(35, col, 0, OP_REPLACE, text[i]);
        gfx_glyph_8x14(46, col, 0, OP_REPLACE, text[i]);
    }
    gfx_glyph_scaled(75, 440, 3, 2, 1, OP_REPLACE, 'W');
    gfx_glyph_scaled(75, 460, 2, 3, 1, OP_XOR, 128);
    gfx_stroke_text(140, 440, 40, 190, 1, OP_REPLACE, "You win!");
    gfx_fill_rect(150, 436, 199, 639, 1, OP_REPLACE);
    gfx_stroke_text(190, 440, 33, 190, 0, OP_REPLACE, "A draw!");
}

std::vector<int16_t> picture_in(VideoMode mode, void (*draw)()) {
    PcSettings settings;
    settings.vga = mode == 16;
    settings.cga = mode == 6;
    settings.hercules = mode == 0;
    pc_power_on(settings);
    gfx_set_mode(mode);
    draw();
    std::vector<int16_t> pixels;
    for (int16_t row = 0; row < SHARED_HEIGHT; ++row)
        for (int16_t col = 0; col < SHARED_WIDTH; ++col)
            pixels.push_back(gfx_get_pixel(row, col));
    return pixels;
}

void expect_modes_agree(void (*draw)()) {
    const std::vector<int16_t> ega = picture_in(16, draw);
    size_t lit = 0;
    for (int16_t pixel : ega)
        lit += pixel == 1;
    EXPECT_GT(lit, ega.size() / 10);
    EXPECT_LT(lit, ega.size() * 9 / 10);

    for (const VideoMode mode : {VideoMode{6}, VideoMode{0}}) {
        const std::vector<int16_t> other = picture_in(mode, draw);
        size_t differ = 0, first = 0;
        for (size_t i = 0; i < ega.size(); ++i)
            if (ega[i] != other[i] && differ++ == 0) first = i;
        EXPECT_EQ(differ, 0u) << "mode " << mode << " differs first at row " << first / SHARED_WIDTH
                              << ", col " << first % SHARED_WIDTH;
    }
}

TEST(GfxModesAgreeTest, LinesFillsAndImages) {
    expect_modes_agree(draw_picture);
}

TEST(GfxModesAgreeTest, ShapesAndText) {
    expect_modes_agree(draw_shapes_and_text);
}

} // namespace
