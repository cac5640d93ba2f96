// One bitmap character cell, drawn the way the current mode makes cheapest.
#include "gfx/font.h"
#include "gfx/gfx.h"
#include "gfx/planar/planar.h"
#include "gfx/text.h"

namespace {

// The cell read back from the screen when the ink must be merged into it.
uint8_t glyph_scratch[14 * 4];

void gfx_glyph(int16_t row, int16_t col, int16_t colour, int16_t op, int16_t code,
               const uint8_t* glyph, int16_t rows) {
    if (plane_count == 1 && colour == 1 && op == OP_REPLACE) {
        gfx_put_image(row, col, rows, 8, glyph);
    } else if (gfx_sixteen_colours()) {
        ega_paint_bitmap(row, col, rows, 8, colour, op, glyph);
    } else if (op == OP_REPLACE && plane_count == 1) {
        gfx_get_image(row, col, rows, 8, glyph_scratch);
        gfx_glyph_colourise(glyph_scratch, glyph, rows, plane_count, colour);
        gfx_put_image(row, col, rows, 8, glyph_scratch);
    } else {
        gfx_glyph_scaled(row, col, 1, 1, colour, op, code);
    }
}

} // namespace

void gfx_glyph_8x8(int16_t row, int16_t col, int16_t colour, int16_t op, int16_t code) {
    gfx_glyph(row, col, colour, op, code, font_8x8 + code * 8, 8);
}

void gfx_glyph_8x14(int16_t row, int16_t col, int16_t colour, int16_t op, int16_t code) {
    gfx_glyph(row, col, colour, op, code, font_8x14 + code * 14, 14);
}

void gfx_glyph_colourise(uint8_t* image, const uint8_t* glyph, int16_t rows, int16_t planes,
                         int16_t colour) {
    auto bits = static_cast<uint16_t>(colour);
    for (int16_t p = 0; p < planes; p++) {
        for (int16_t r = 0; r < rows; r++, image++)
            *image = static_cast<uint8_t>(bits & 1 ? *image | glyph[r] : *image & ~glyph[r]);
        bits = static_cast<uint16_t>(bits >> 1 | bits << 15);
    }
}

// Each pixel a block of sr rows by sc columns; equal neighbouring bits make one rectangle.
void gfx_glyph_scaled(int16_t row, int16_t col, int16_t row_scale, int16_t col_scale,
                      int16_t colour, int16_t op, int16_t code) {
    if (row_scale < 1 || col_scale < 1) return;
    const uint8_t* glyph = font_8x8 + code * 8;
    for (int16_t r = 0; r < 8; r++, row = static_cast<int16_t>(row + row_scale)) {
        int16_t x = col;
        for (int16_t bit = 0; bit < 8;) {
            bool ink = (glyph[r] << bit) & 0x80;
            int16_t run = 0;
            while (bit < 8 && (((glyph[r] << bit) & 0x80) != 0) == ink) {
                bit++;
                run++;
            }
            auto span = static_cast<int16_t>(run * col_scale);
            if (ink)
                gfx_fill_rect(row, x, static_cast<int16_t>(row + row_scale - 1),
                              static_cast<int16_t>(x + span - 1), colour, op);
            x = static_cast<int16_t>(x + span);
        }
    }
}
