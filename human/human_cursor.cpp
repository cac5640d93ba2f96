#include "human/human.h"

#include "board/board.h"
#include "input/keyboard.h"

namespace {

int16_t human_cursor_fits(Point q, int16_t mode) {
    switch (mode) {
    case CURSOR_FREE_HOLE:
        return Board[q] == 0;
    case CURSOR_TAKEABLE:
        return board_is_capturable(SIDE_HUMAN, q);
    default:
        return board_piece_can_move(SIDE_HUMAN, q);
    }
}

} // namespace

// The arrows follow the lines whether the next point is empty or not; SPACE jumps ahead to the
// next point that fits, never to p itself.
Point human_step_cursor(uint16_t key, Point p, int16_t mode) {
    switch (key) {
    case KEY_UP:
        return neighbours[DIR_UP][p];
    case KEY_DOWN:
        return neighbours[DIR_DOWN][p];
    case KEY_LEFT:
        return neighbours[DIR_LEFT][p];
    case KEY_RIGHT:
        return neighbours[DIR_RIGHT][p];
    default:
        break;
    }
    if ((key & 0x7F) != ' ') return NO_POINT;
    for (int16_t i = 1; i < POINT_COUNT; ++i) {
        auto q = static_cast<Point>((p + i) % POINT_COUNT);
        if (human_cursor_fits(q, mode)) return q;
    }
    return NO_POINT;
}
