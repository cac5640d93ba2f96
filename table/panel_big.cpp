#include "table/panel.h"

#include "gfx/gfx.h"
#include "gfx/text.h"
#include "input/speech.h"
#include "table/colours.h"
#include "table/layout.h"

// Stretched to exactly the band's width, whatever the length of the text.
void panel_big_text(int16_t row, int16_t col, int16_t height, int16_t width, const char* text) {
    panel_mark_rows(row, static_cast<int16_t>(row + height));
    auto glyph_height = static_cast<int16_t>((2 * height) / 3);
    gfx_stroke_text(static_cast<int16_t>(row + glyph_height), col, glyph_height, width,
                    colour_scheme.announce_text, OP_REPLACE, text);
}

void panel_big_title(const char* text) {
    panel_big_text(panel_row_top[0], static_cast<int16_t>(board_width + 1),
                   static_cast<int16_t>(3 * cell_height),
                   static_cast<int16_t>(screen_width - board_width), text);
}

// The bands are three text rows high and span the whole width right of the board.
void panel_announce(const char* first, const char* second, const char* third) {
    speech_say("%s %s %s", first ? first : "", second ? second : "", third ? third : "");
    panel_clear();
    const char* texts[3] = {first, second, third};
    for (int16_t i = 0; i < 3; ++i)
        if (texts[i] && texts[i][0])
            panel_big_text(panel_row_top[3 * i], static_cast<int16_t>(board_width + 1),
                           static_cast<int16_t>(3 * cell_height),
                           static_cast<int16_t>(screen_width - board_width), texts[i]);
}
