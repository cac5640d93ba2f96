#include "table/panel.h"

#include "gfx/gfx.h"
#include "gfx/text.h"
#include "input/mouse.h"
#include "input/speech.h"
#include "input/wait.h"
#include "table/colours.h"
#include "table/layout.h"

#include <algorithm>
#include <cstring>

PanelLines panel_lines;
char panel_wait_text[PANEL_WAIT_TEXT_BYTES];

void panel_show(const char* message) {
    panel_clear();
    panel_wrap(message, panel_lines);
    speech_say("%s", message);
    for (int16_t i = 0; i < PANEL_ROWS; ++i)
        panel_show_line(i, panel_lines[i]);
}

// Blanks count for the centring like any other character.
void panel_show_line(int16_t row, const char* text) {
    auto length = static_cast<int16_t>(std::strlen(text));
    if (length == 0) return;
    int16_t y = panel_row_top[row];
    auto x = static_cast<int16_t>(panel_left + (panel_width - length * cell_width) / 2);
    panel_mark_rows(y, static_cast<int16_t>(y + cell_height - 1));
    for (int16_t i = 0; i < length; ++i) {
        auto code = static_cast<int16_t>(static_cast<uint8_t>(text[i]));
        if (cell_height >= 14)
            gfx_glyph_8x14(y, x, colour_scheme.panel_text, OP_REPLACE, code);
        else
            gfx_glyph_8x8(y, x, colour_scheme.panel_text, OP_REPLACE, code);
        x = static_cast<int16_t>(x + cell_width);
    }
}

// Only the top moves: the next clear again reaches the lowest row drawn since the layout.
void panel_clear() {
    if (panel_dirty_top > panel_dirty_bottom) return;
    gfx_fill_rect(panel_dirty_top, static_cast<int16_t>(board_width + 1), panel_dirty_bottom,
                  static_cast<int16_t>(screen_width - 1), colour_scheme.background, OP_REPLACE);
    panel_dirty_top = static_cast<int16_t>(panel_dirty_bottom + 1);
}

void panel_mark_rows(int16_t first, int16_t last) {
    panel_dirty_top = std::min(panel_dirty_top, first);
    panel_dirty_bottom = std::max(panel_dirty_bottom, last);
}

// The prompt stands on the third row below the message.
void panel_show_and_wait(const char* message) {
    std::strcpy(panel_wait_text, message);
    std::strcat(panel_wait_text,
                mouse_present ? "///- press left button -" : "///- - - press a key - - -");
    panel_show(panel_wait_text);
    wait_key_or_click();
    panel_clear();
}
