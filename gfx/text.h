// Bitmap text in the 8 x 8 and 8 x 14 fonts, screen text on the 80 x 25 grid, and stretched
// stroke-font text drawn with a rectangular nib.
#pragma once

#include <cstdint>

// The nib of the stroke text being drawn, one less than its rows and columns: the height and
// the stretched width scaled down by 32.
extern int16_t nib_rows, nib_cols;

void gfx_glyph_8x8(int16_t row, int16_t col, int16_t colour, int16_t op, int16_t code);
void gfx_glyph_8x14(int16_t row, int16_t col, int16_t colour, int16_t op, int16_t code);
void gfx_string_8x8(int16_t row, int16_t col, int16_t colour, int16_t op, const char* text);
// Only the tests write whole strings in the 8 x 14 font.
void gfx_string_8x14(int16_t row, int16_t col, int16_t colour, int16_t op, const char* text);
void gfx_char(int16_t row, int16_t col, int16_t colour, int16_t op, int16_t code);
void gfx_text_lines(int16_t row, int16_t col, int16_t colour, int16_t op, const char* text);
void gfx_stroke_text(int16_t row, int16_t col, int16_t height, int16_t width, int16_t colour,
                     int16_t op, const char* text);
// The parts of the text above, which outside this layer only the tests call.
void gfx_glyph_scaled(int16_t row, int16_t col, int16_t row_scale, int16_t col_scale,
                      int16_t colour, int16_t op, int16_t code);
void gfx_glyph_colourise(uint8_t* image, const uint8_t* glyph, int16_t rows, int16_t planes,
                         int16_t colour);
void gfx_stroke_glyph(int16_t row, int16_t col, int16_t height, int16_t width_scale, int16_t colour,
                      int16_t op, int16_t code);
void gfx_stroke_line(int16_t row0, int16_t col0, int16_t row1, int16_t col1, int16_t colour,
                     int16_t op);
