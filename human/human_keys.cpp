#include "human/human.h"

#include "board/board.h"
#include "input/keyboard.h"
#include "table/marks.h"
#include "table/panel.h"

#include <cstring>

namespace {

const char PLACING_HELP[] = "Use the arrow keys to pick the hole to play into and press ENTER.//"
                            "SPACE moves the marker to the next possible hole//"
                            "R - Resign      /D - offer a Draw";
const char MOVING_HELP[] = "Use the arrow keys to pick the piece to move and press ENTER.//"
                           "SPACE moves the marker to the next movable piece//"
                           "R - Resign      /D - offer a Draw";

// One line per direction, in the order of the directions, each 21 characters before its break
// so that the centred lines stand one above the other.
const char* const DIRECTION_LINES[DIR_COUNT] = {
    "Press \x18 to move up   //",
    "Press \x19 to move down //",
    "Press \x1B to move left //",
    "Press \x1A to move right",
};
constexpr uint16_t DIRECTION_KEYS[DIR_COUNT] = {KEY_UP, KEY_DOWN, KEY_LEFT, KEY_RIGHT};

// Only the character of the key counts, so the keypad Enter and Ctrl+M choose too, and r, R, d
// and D all open their dialogs.
char human_key_letter(uint16_t key) {
    char ch = static_cast<char>(key & 0x7F);
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
    return ch;
}

// The marker walks until ENTER lands on a point that is accepted; 0 then, 1 after a declined
// dialog.
int16_t human_pick_keys(const char* help, int16_t mode, Point& chosen, int16_t (*accepted)(Point)) {
    panel_show(help);
    for (;;) {
        mark_set_marker(human_cursor);
        uint16_t key = kbd_read();
        Point q = human_step_cursor(key, human_cursor, mode);
        if (q != NO_POINT) {
            human_cursor = q;
            continue;
        }
        char ch = human_key_letter(key);
        if (ch == 13) {
            chosen = human_cursor;
            if (!accepted(chosen)) continue;
            panel_clear();
            mark_clear_marker();
            return 0;
        }
        if (ch == 'D' || ch == 'R') {
            human_dialog(ch);
            return 1;
        }
    }
}

int16_t human_hole_is_free(Point p) {
    return Board[p] == 0;
}

int16_t human_piece_is_movable(Point p) {
    return board_piece_can_move(SIDE_HUMAN, p);
}

} // namespace

int16_t human_pick_hole_keys() {
    return human_pick_keys(PLACING_HELP, CURSOR_FREE_HOLE, human_to, human_hole_is_free);
}

int16_t human_pick_piece_keys() {
    return human_pick_keys(MOVING_HELP, CURSOR_MOVABLE, human_from, human_piece_is_movable);
}

// A piece with one way open goes there at once; otherwise the open ways are listed and only
// their arrows are taken. There is no way back to another piece from here.
int16_t human_pick_direction_keys() {
    Point open[DIR_COUNT];
    int16_t open_count = 0;
    for (int16_t d = 0; d < DIR_COUNT; ++d) {
        Point n = neighbours[d][human_from];
        open[d] = n != NO_POINT && Board[n] == 0 ? n : NO_POINT;
        if (open[d] != NO_POINT) {
            ++open_count;
            human_to = open[d];
        }
    }
    if (open_count == 1) return 1;
    mark_set_marker(human_from);
    char text[DIR_COUNT * 24 + 1] = "";
    for (int16_t d = 0; d < DIR_COUNT; ++d)
        if (open[d] != NO_POINT) std::strcat(text, DIRECTION_LINES[d]);
    panel_show(text);
    for (;;) {
        uint16_t key = kbd_read();
        for (int16_t d = 0; d < DIR_COUNT; ++d)
            if (key == DIRECTION_KEYS[d] && open[d] != NO_POINT) {
                human_to = open[d];
                mark_clear_marker();
                return 1;
            }
    }
}
