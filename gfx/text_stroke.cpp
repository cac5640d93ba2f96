// Stroke-font text: glyphs of pen strokes on a 40-unit grid, scaled to the height, stretched so
// that the string fills its width, and drawn with a rectangular nib.
#include "gfx/font.h"
#include "gfx/gfx.h"
#include "gfx/text.h"

#include <utility>

int16_t nib_rows = 0, nib_cols = 0;

namespace {

// A command's six-bit value; 40 and above stand for negative values.
int16_t stroke_value(uint8_t byte) {
    auto v = static_cast<int16_t>(byte & 0x3F);
    return v >= 40 ? static_cast<int16_t>(v - 64) : v;
}

} // namespace

void gfx_stroke_text(int16_t row, int16_t col, int16_t height, int16_t width, int16_t colour,
                     int16_t op, const char* text) {
    uint16_t total = 0;
    for (const char* c = text; *c; c++)
        total = static_cast<uint16_t>(total + stroke_advance[static_cast<uint8_t>(*c)]);
    // Nothing to stretch: an empty text has no advance to divide the width by.
    if (total == 0) return;
    auto scale = static_cast<int16_t>(width * 40 / total);
    nib_rows = static_cast<int16_t>(height >> 5);
    nib_cols = static_cast<int16_t>(scale >> 5);
    int16_t x = col;
    for (const char* c = text; *c; c++) {
        auto code = static_cast<int16_t>(static_cast<uint8_t>(*c));
        gfx_stroke_glyph(row, x, height, scale, colour, op, code);
        auto advance = static_cast<uint16_t>(stroke_advance[code] * static_cast<uint16_t>(width));
        x = static_cast<int16_t>(x + advance / total);
    }
}

void gfx_stroke_glyph(int16_t row, int16_t col, int16_t height, int16_t width_scale, int16_t colour,
                      int16_t op, int16_t code) {
    auto pixel_row = [&](int16_t dy) { return static_cast<int16_t>(row - dy * height / 40); };
    auto pixel_col = [&](int16_t dx) { return static_cast<int16_t>(col + dx * width_scale / 40); };
    int16_t pen_row = row, pen_col = col;
    const uint8_t* command = stroke_data + stroke_offsets[code];
    // The last code's commands, if it had any, would run to the end of the data.
    const uint8_t* end = stroke_data + (code < 127 ? stroke_offsets[code + 1] : stroke_data_size);
    while (command < end) {
        uint8_t kind = *command >> 6;
        int16_t v = stroke_value(*command++);
        int16_t to_row = pen_row, to_col = pen_col;
        if (kind == 0 || kind == 3) {
            to_row = pixel_row(v);
            to_col = pixel_col(stroke_value(*command++));
        } else if (kind == 1) {
            to_row = pixel_row(v);
        } else {
            to_col = pixel_col(v);
        }
        if (kind != 0) gfx_stroke_line(pen_row, pen_col, to_row, to_col, colour, op);
        pen_row = to_row;
        pen_col = to_col;
    }
}

// The nib is nib_rows + 1 rows by nib_cols + 1 columns, its bottom-left pixel on the point; a
// slanted stroke is swept by lines from one diagonal of the nib to the other.
void gfx_stroke_line(int16_t row0, int16_t col0, int16_t row1, int16_t col1, int16_t colour,
                     int16_t op) {
    int16_t t = nib_rows, u = nib_cols;
    row0 = static_cast<int16_t>(row0 - t);
    row1 = static_cast<int16_t>(row1 - t);
    if (row0 > row1) {
        std::swap(row0, row1);
        std::swap(col0, col1);
    }
    if (row0 == row1 || col0 == col1) {
        if (col0 > col1) std::swap(col0, col1);
        gfx_fill_rect(row0, col0, static_cast<int16_t>(row1 + t), static_cast<int16_t>(col1 + u),
                      colour, op);
        return;
    }
    if (col1 > col0) {
        auto a_row = static_cast<int16_t>(row0 + t), a_col = col0;
        auto b_row = static_cast<int16_t>(row1 + t), b_col = col1;
        while (a_col <= col0 + u) {
            gfx_line(a_row, a_col, b_row, b_col, colour, op);
            if (a_row > row0)
                a_row--;
            else
                a_col++;
            if (b_col < col1 + u)
                b_col++;
            else
                b_row--;
        }
    } else {
        int16_t a_row = row0, a_col = col0, b_row = row1, b_col = col1;
        while (a_row <= row0 + t) {
            gfx_line(a_row, a_col, b_row, b_col, colour, op);
            if (a_col < col0 + u)
                a_col++;
            else
                a_row++;
            if (b_row < row1 + t)
                b_row++;
            else
                b_col++;
        }
    }
}
