#include "screens/interlude.h"

#include "board/board.h"
#include "gfx/gfx.h"
#include "gfx/shapes.h"
#include "gfx/text.h"
#include "input/mouse.h"
#include "input/speech.h"
#include "input/wait.h"
#include "screens/interlude_steps.h"
#include "table/colours.h"
#include "table/layout.h"
#include "table/sprites.h"

#include <cstdio>

void interlude_big_line(int16_t row, int16_t col, int16_t height, int16_t right, const char* text) {
    gfx_stroke_text(static_cast<int16_t>(row + height * 3 / 4), col,
                    static_cast<int16_t>(height * 4 / 5), static_cast<int16_t>(right - col),
                    colour_scheme.announce_text, OP_REPLACE, text);
}

namespace {

// Room for the longest text with its last line.
char screen_text[2048];

// The text, and after it the line that says how to go on, if any.
void text_screen(int16_t col, const char* text, const char* go_on) {
    std::snprintf(screen_text, sizeof screen_text, "%s%s", text, go_on);
    gfx_clear(colour_scheme.background);
    gfx_text_lines(0, col, colour_scheme.panel_text, OP_REPLACE, screen_text);
    speech_say("%s", screen_text);
}

// The board's pieces and both captured stores come back; the stores in hand stay empty.
void restore_table() {
    gfx_clear(colour_scheme.background);
    table_draw_board(0);
    table_init_pieces();
    for (Point p = 0; p < POINT_COUNT; ++p) {
        if (Board[p] < 0) table_add_piece(SIDE_COMPUTER, p);
        if (Board[p] > 0) table_add_piece(SIDE_HUMAN, p);
    }
    for (Side side = 0; side < 2; ++side)
        for (int16_t i = 0; i < pieces_captured[side]; ++i)
            table_add_piece(side, POINT_CAPTURED);
}

} // namespace

void interlude_show() {
    int16_t w = screen_width, h = screen_height;
    table_reset_pieces();
    text_screen(0, interlude_texts[0], interlude_go_on[0][mouse_present ? 1 : 0]);
    wait_key_or_click();
    text_screen(static_cast<int16_t>(w * 37 / 80), interlude_texts[1],
                interlude_go_on[1][mouse_present ? 1 : 0]);
    interlude_picture();
    wait_key_or_click();
    text_screen(0, interlude_texts[2], "");
    interlude_big_line(static_cast<int16_t>(h * 21 / 25), 0, static_cast<int16_t>(h * 2 / 25),
                       static_cast<int16_t>(w - 1), "Please give copies of this");
    interlude_big_line(static_cast<int16_t>(h * 23 / 25), 0, static_cast<int16_t>(h * 2 / 25),
                       static_cast<int16_t>(w - 1), "program to your friends!");
    speech_say("Please give copies of this program to your friends!");
    wait_key_or_click();
    restore_table();
}
