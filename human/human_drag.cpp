#include "human/human.h"

#include "board/board.h"
#include "input/pointer.h"
#include "table/layout.h"
#include "table/sprites.h"

namespace {

int16_t human_clamp(int16_t value, int16_t low, int16_t high) {
    if (value < low) return low;
    if (value > high) return high;
    return value;
}

} // namespace

// The pointer stays hidden: the piece itself follows the mouse, its centre kept within the
// outer square's lines, for as long as any button is held.
int16_t human_drag_piece() {
    const int16_t top = row_unit, bottom = static_cast<int16_t>(board_height - row_unit);
    const int16_t left = col_unit, right = static_cast<int16_t>(board_width - col_unit);
    table_pick_up_piece(SIDE_HUMAN, human_from, &human_pointer_row, &human_pointer_col);
    pointer_move_to(human_pointer_row, human_pointer_col);
    int16_t buttons;
    do {
        int16_t row, col;
        buttons = pointer_poll(&row, &col);
        row = human_clamp(row, top, bottom);
        col = human_clamp(col, left, right);
        if (row != human_pointer_row || col != human_pointer_col) {
            human_pointer_row = row;
            human_pointer_col = col;
            table_drag_piece(SIDE_HUMAN, row, col);
        }
    } while (buttons != 0);
    human_to = point_at(human_pointer_row, human_pointer_col);
    if (board_can_step(SIDE_HUMAN, human_from, human_to)) {
        table_drop_piece(SIDE_HUMAN, human_to);
        return 1;
    }
    table_drop_piece(SIDE_HUMAN, human_from);
    return 0;
}
