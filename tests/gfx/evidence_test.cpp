// Sheets of both bitmap fonts, the stroke font at many sizes, and a page of shapes, all drawn in
// the 16-colour mode, written as PNG pictures of the monitor and pinned to their goldens.
#include "gfx/shapes.h"
#include "gfx/text.h"
#include "gfx_screen_fixture.h"
#include "golden.h"

#include <cmath>
#include <cstdio>

namespace {

class Evidence : public ScreenTest {
  protected:
    static void pin(const std::string& name) {
        save_picture(name);
        PcPicture picture;
        video_picture(picture, false);
        golden_expect("evidence/" + name, picture);
    }
};

TEST_F(Evidence, BitmapFontSheet) {
    gfx_clear(1);
    gfx_string_8x8(4, 8, 14, OP_REPLACE, "font_8x8, codes 0 to 128");
    gfx_string_8x8(4, 328, 14, OP_REPLACE, "font_8x14, codes 0 to 127");
    for (int16_t code = 0; code <= 128; code++) {
        auto row = int16_t(20 + code / 16 * 14), col = int16_t(8 + code % 16 * 18);
        gfx_fill_rect(row, col, int16_t(row + 7), int16_t(col + 7), 0, OP_REPLACE);
        gfx_glyph_8x8(row, col, 15, OP_REPLACE, code);
    }
    for (int16_t code = 0; code < 128; code++) {
        auto row = int16_t(20 + code / 16 * 20), col = int16_t(328 + code % 16 * 18);
        gfx_fill_rect(row, col, int16_t(row + 13), int16_t(col + 7), 0, OP_REPLACE);
        gfx_glyph_8x14(row, col, 15, OP_REPLACE, code);
    }
    gfx_string_8x8(200, 8, 15, OP_REPLACE,
                   "The quick brown fox jumps over the lazy dog. 0123456789");
    gfx_string_8x14(214, 8, 15, OP_REPLACE,
                    "The quick brown fox jumps over the lazy dog. 0123456789");
    gfx_text_lines(238, 8, 10, OP_REPLACE,
                   "Screen text on the 80 x 25 grid:/  \"Your move\", [brackets] {braces} |bar|/"
                   "  ~tilde~ `grave` @#$%^&*_+-=<>?");
    for (int16_t colour = 0; colour < 16; colour++)
        gfx_string_8x14(290, int16_t(8 + colour * 39), colour, OP_REPLACE, "Abg");
    pin("gfx_bitmap_fonts");
}

TEST_F(Evidence, StrokeFontSheet) {
    gfx_clear(0);
    gfx_stroke_text(75, 20, 70, 600, 14, OP_REPLACE, "Nine Men's Morris");
    gfx_stroke_text(130, 20, 40, 250, 10, OP_REPLACE, "You win!");
    gfx_stroke_text(130, 330, 40, 250, 12, OP_REPLACE, "A draw!");
    gfx_stroke_text(170, 20, 24, 300, 15, OP_REPLACE, "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    gfx_stroke_text(170, 330, 24, 290, 15, OP_REPLACE, "abcdefghijklmnopqrstuvwxyz");
    gfx_stroke_text(205, 20, 24, 600, 11, OP_REPLACE,
                    "0123456789 !\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~");
    gfx_stroke_text(240, 20, 16, 180, 7, OP_REPLACE, "You win!");
    gfx_stroke_text(240, 220, 16, 90, 7, OP_REPLACE, "A draw!");
    gfx_stroke_text(250, 400, 48, 220, 9, OP_REPLACE, "Squeezed tall");
    std::string symbols;
    for (int code = 1; code < 32; code++)
        symbols += char(code);
    gfx_stroke_text(290, 20, 32, 600, 13, OP_REPLACE, symbols.c_str());
    gfx_stroke_text(340, 20, 40, 70, 15, OP_REPLACE, "Thin");
    gfx_stroke_text(340, 110, 40, 510, 15, OP_REPLACE, "Stretched wide");
    pin("gfx_stroke_font");
}

TEST_F(Evidence, ShapesPage) {
    gfx_clear(0);
    for (int16_t size = 1; size <= 40; size += 3) {
        auto col = int16_t(10 + size * (size + 9) / 5);
        gfx_disc({30, col, size, size}, {4, OP_REPLACE, 14, OP_REPLACE});
        gfx_disc({80, col, size, size}, {11, OP_REPLACE, 11, OP_REPLACE});
        gfx_ellipse({130, col, size, int16_t(size / 2 + 1)}, 10, OP_REPLACE);
    }
    gfx_disc({220, 90, 160, 90}, {15, OP_REPLACE, 1, OP_REPLACE});
    gfx_disc({220, 90, 60, 80}, {2, OP_REPLACE, 2, OP_REPLACE});
    gfx_ellipse({220, 90, 170, 100}, 13, OP_REPLACE);
    gfx_ellipse({220, 90, 20, 120}, 13, OP_REPLACE);
    for (int16_t i = 0; i < 6; i++)
        gfx_box(int16_t(170 + i * 14), int16_t(190 + i * 18), int16_t(240 + i * 10),
                int16_t(260 + i * 14), {15, OP_XOR, int16_t(i + 1), OP_XOR});
    gfx_rect(300, 190, 340, 330, 12, OP_XOR);
    gfx_rect(310, 200, 330, 320, 12, OP_XOR);
    for (int angle = 0; angle < 360; angle += 6) {
        double a = angle * M_PI / 180;
        auto row = int16_t(std::lround(250 - 90 * std::sin(a)));
        auto col = int16_t(std::lround(520 + 110 * std::cos(a)));
        gfx_line(250, 520, row, col, int16_t(1 + angle / 6 % 15), OP_REPLACE);
    }
    for (int16_t i = 0; i < 8; i++)
        gfx_line(int16_t(345 - i), int16_t(360 + i * 3), int16_t(345 - i * 5), int16_t(639 - i * 9),
                 15, OP_XOR);
    pin("gfx_shapes");
}

} // namespace
