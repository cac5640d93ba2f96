#include "human/human.h"

#include "ai/search.h"
#include "board/board.h"
#include "input/keyboard.h"
#include "input/mouse.h"
#include "input/pointer.h"
#include "table/layout.h"
#include "table/marks.h"
#include "table/panel.h"
#include "table/spoken.h"
#include "table/sprites.h"

namespace {

const char MOUSE_PROMPT[] =
    "You have made a row and can remove one of my pieces.//Click on the piece to remove";
const char KEYS_PROMPT[] =
    "You have made a row and can remove one of my pieces.//Choose the piece to remove";
const char REFUSAL[] = "You cannot take that piece because it is part of a row of three.";
const char WIN[] = "You have made a row and can capture one of my pieces. This will leave me "
                   "with two pieces, which means that you win.";

// The mill stays framed while the pointer chooses; clicks beside the computer's pieces are
// ignored without a word.
void human_capture_mouse(int16_t mill) {
    panel_show(MOUSE_PROMPT);
    for (;;) {
        mouse_wait_release();
        pointer_start(human_pointer_row, human_pointer_col);
        while (!(pointer_poll(&human_pointer_row, &human_pointer_col) & BUTTON_LEFT)) {
        }
        pointer_stop();
        human_to = point_at(human_pointer_row, human_pointer_col);
        if (human_to == NO_POINT || Board[human_to] != -1) continue;
        if (board_is_capturable(SIDE_HUMAN, human_to)) break;
        panel_show_and_wait(REFUSAL);
        panel_show(MOUSE_PROMPT);
    }
    mark_line(mill);
}

// The mill's frames go with the first key and the marker appears then; ENTER is taken only as
// the whole Enter key code, and R and D are nothing here.
void human_capture_keys(int16_t mill) {
    panel_show(KEYS_PROMPT);
    uint16_t key = kbd_read();
    mark_line(mill);
    for (;;) {
        if (key == KEY_ENTER) {
            human_to = human_cursor;
            if (Board[human_to] == -1) {
                if (board_is_capturable(SIDE_HUMAN, human_to)) return;
                panel_show_and_wait(REFUSAL);
                panel_show(KEYS_PROMPT);
            }
        } else {
            Point q = human_step_cursor(key, human_cursor, CURSOR_TAKEABLE);
            if (q != NO_POINT) human_cursor = q;
        }
        mark_set_marker(human_cursor);
        key = kbd_read();
    }
}

} // namespace

// A computer whose pieces all stand in mills loses nothing, even after six losses; a seventh
// loss ends the game before any piece is chosen.
void human_capture(int16_t mill) {
    if (!board_any_capturable(SIDE_HUMAN)) return;
    mark_line(mill);
    if (pieces_captured[SIDE_COMPUTER] >= CAPTURE_WIN_COUNT) {
        panel_show_and_wait(WIN);
        mark_line(mill);
        turn_exit(RESULT_HUMAN_WINS);
    }
    if (mouse_present)
        human_capture_mouse(mill);
    else
        human_capture_keys(mill);
    mark_clear_marker();
    panel_clear();
    table_move_piece(SIDE_COMPUTER, human_to, POINT_CAPTURED);
    spoken_capture(SIDE_HUMAN, human_to);
    board_apply_move(SIDE_COMPUTER, human_to, POINT_CAPTURED);
}
