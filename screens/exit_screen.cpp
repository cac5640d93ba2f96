/*
 * Shows the closing screen and lets the player type on its form until ESC. One loop places the
 * cursor, reads a key and then moves or writes a cell, while the helpers keep the position inside
 * the form and off row 5. What is typed goes to the screen only and is not kept.
 */
#include "screens/exit_screen.h"

#include "input/keyboard.h"
#include "screens/exit_text.h"
#include "screens/packed_screen.h"

namespace {

constexpr int16_t FORM_FIRST_ROW = 4;
constexpr int16_t FORM_LAST_ROW = 11;
constexpr int16_t FORM_FIRST_COL = 9;
constexpr int16_t FORM_LAST_COL = 79;
constexpr uint8_t TYPED_ATTRIBUTE = 0x07;

// Row 5 lies between the first form line and the others.
int16_t form_next_line(int16_t row) {
    if (row == FORM_FIRST_ROW) return 6;
    return row == FORM_LAST_ROW ? row : static_cast<int16_t>(row + 1);
}

int16_t form_previous_line(int16_t row) {
    if (row == 6) return FORM_FIRST_ROW;
    return row == FORM_FIRST_ROW ? row : static_cast<int16_t>(row - 1);
}

// At the right edge the position wraps to column 9 of the next form line; at row 11, column 79 it
// stays put.
void form_right(int16_t& row, int16_t& col) {
    if (col < FORM_LAST_COL) {
        ++col;
    } else if (row != FORM_LAST_ROW) {
        row = form_next_line(row);
        col = FORM_FIRST_COL;
    }
}

void form_left(int16_t& row, int16_t& col) {
    if (col > FORM_FIRST_COL) {
        --col;
    } else if (row != FORM_FIRST_ROW) {
        row = form_previous_line(row);
        col = FORM_LAST_COL;
    }
}

} // namespace

void exit_screen() {
    // Setup comes first because it chooses the text mode and the way text_put_cell writes.
    exit_text_setup();
    packed_screen_show();
    int16_t row = FORM_FIRST_ROW, col = FORM_FIRST_COL;
    for (;;) {
        text_block_cursor(row, col);
        uint16_t key = kbd_read();
        switch (key) {
        case KEY_UP:
            row = form_previous_line(row);
            break;
        case KEY_DOWN:
            row = form_next_line(row);
            break;
        case KEY_LEFT:
        case KEY_BACKSPACE:
            // Backspace only moves, so the character stays until it is typed over.
            form_left(row, col);
            break;
        case KEY_RIGHT:
            form_right(row, col);
            break;
        case KEY_ENTER:
            // On row 11 the row stays and only the column goes back to 9.
            row = form_next_line(row);
            col = FORM_FIRST_COL;
            break;
        case KEY_ESC:
            exit_text_restore();
            return;
        default: {
            auto c = static_cast<uint8_t>(key & 0xFF);
            // Only printable ASCII is written; other keys leave the cursor where it is.
            if (c < 0x20 || c > 0x7E) break;
            text_put_cell(row, col, c, TYPED_ATTRIBUTE);
            // At the end of a line typing goes on at the start of the next; on the last
            // line it starts that line again.
            if (col < FORM_LAST_COL) {
                ++col;
            } else {
                row = form_next_line(row);
                col = FORM_FIRST_COL;
            }
            break;
        }
        }
    }
}
