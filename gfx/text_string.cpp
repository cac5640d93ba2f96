// Strings of bitmap characters, and text laid out on the 80 x 25 grid of the screen.
#include "gfx/gfx.h"
#include "gfx/text.h"

namespace {

// The Hercules screen is 720 pixels across: its characters stand 9 pixels apart.
int16_t gfx_string_step() {
    return video_mode == MODE_HERCULES ? 9 : 8;
}

} // namespace

void gfx_string_8x8(int16_t row, int16_t col, int16_t colour, int16_t op, const char* text) {
    for (; *text; text++, col = static_cast<int16_t>(col + gfx_string_step()))
        gfx_glyph_8x8(row, col, colour, op, static_cast<uint8_t>(*text));
}

void gfx_string_8x14(int16_t row, int16_t col, int16_t colour, int16_t op, const char* text) {
    for (; *text; text++, col = static_cast<int16_t>(col + gfx_string_step()))
        gfx_glyph_8x14(row, col, colour, op, static_cast<uint8_t>(*text));
}

void gfx_char(int16_t row, int16_t col, int16_t colour, int16_t op, int16_t code) {
    if (video_mode == MODE_EGA_MONO || video_mode == MODE_EGA || video_mode == MODE_VGA)
        gfx_glyph_8x14(row, col, colour, op, code);
    else
        gfx_glyph_8x8(row, col, colour, op, code);
}

void gfx_text_lines(int16_t row, int16_t col, int16_t colour, int16_t op, const char* text) {
    auto line_height = static_cast<int16_t>(screen_height / 25);
    auto char_width = static_cast<int16_t>(screen_width / 80);
    int16_t x = col;
    for (; *text; text++) {
        if (*text == '/') {
            x = col;
            row = static_cast<int16_t>(row + line_height);
        } else {
            gfx_char(row, x, colour, op, static_cast<uint8_t>(*text));
            x = static_cast<int16_t>(x + char_width);
        }
    }
}
