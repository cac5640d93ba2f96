#include "human/human.h"

#include "board/board.h"
#include "input/mouse.h"
#include "input/pointer.h"
#include "table/layout.h"
#include "table/sprites.h"

namespace {

int16_t human_clamp(int16_t value, int16_t low, int16_t high) {
    if (value < low) return low;
    if (value > high) return high;
    return value;
}

// The lifted piece follows the pointer, its centre kept within the outer square's lines, while
// the buttons are as `held` says (held or all up). The buttons that ended it come back; `left`
// is set once the piece has left its own point.
int16_t human_follow(bool held, bool& left) {
    const int16_t top = row_unit, bottom = static_cast<int16_t>(board_height - row_unit);
    const int16_t left_edge = col_unit, right = static_cast<int16_t>(board_width - col_unit);
    for (;;) {
        int16_t row, col;
        int16_t buttons = pointer_poll(&row, &col);
        // Lifted by a click, the piece waits on the board while the pointer is beyond it.
        bool beyond = !held && (row > board_height || col > board_width);
        row = human_clamp(row, top, bottom);
        col = human_clamp(col, left_edge, right);
        if (!beyond && (row != human_pointer_row || col != human_pointer_col)) {
            human_pointer_row = row;
            human_pointer_col = col;
            table_drag_piece(SIDE_HUMAN, row, col);
            if (point_at(row, col) != human_from) left = true;
        }
        if ((buttons != 0) != held) return buttons;
    }
}

} // namespace

// The pointer stays hidden: the piece itself follows the mouse for as long as any button is
// held. Let go before the piece has left its point, it stays lifted and follows the mouse with
// no button held, and the next press sets it down: on a legal destination there, anywhere else
// back where it was.
int16_t human_drag_piece() {
    table_pick_up_piece(SIDE_HUMAN, human_from, &human_pointer_row, &human_pointer_col);
    pointer_move_to(human_pointer_row, human_pointer_col);
    bool left = false;
    human_follow(true, left);
    bool set_down = true;
    if (!left) set_down = (human_follow(false, left) & BUTTON_LEFT) != 0;
    human_to = point_at(human_pointer_row, human_pointer_col);
    if (set_down && board_can_step(SIDE_HUMAN, human_from, human_to)) {
        table_drop_piece(SIDE_HUMAN, human_to);
        return 1;
    }
    table_drop_piece(SIDE_HUMAN, human_from);
    return 0;
}
