// The position, its fixed geometry and the one operation that moves a piece.
#include "board/board.h"

const int16_t point_row[POINT_COUNT] = {1, 1, 1, 3, 3, 3, 5,  5,  5,  7,  7,  7,
                                        7, 7, 7, 9, 9, 9, 11, 11, 11, 13, 13, 13};
const int16_t point_col[POINT_COUNT] = {1, 7,  13, 3, 7, 11, 5, 7, 9,  1, 3, 5,
                                        9, 11, 13, 5, 7, 9,  3, 7, 11, 1, 7, 13};

int16_t neighbours[DIR_COUNT][POINT_COUNT];

int16_t Board[POINT_COUNT];
int16_t pieces_in_hand[2];
int16_t pieces_captured[2];

namespace {

// The direction follows from the two numbers alone: points are numbered row by row.
void board_link(Point from, Point to) {
    int16_t dir;
    if (to == from + 1)
        dir = DIR_RIGHT;
    else if (to == from - 1)
        dir = DIR_LEFT;
    else if (to > from)
        dir = DIR_DOWN;
    else
        dir = DIR_UP;
    neighbours[dir][from] = to;
}

} // namespace

void board_build_neighbours() {
    for (int16_t d = 0; d < DIR_COUNT; d++)
        for (int16_t p = 0; p < POINT_COUNT; p++)
            neighbours[d][p] = NO_POINT;
    for (int16_t mill = 0; mill < ROW_COUNT; mill++) {
        Point a = mill_lines[mill][0], b = mill_lines[mill][1], c = mill_lines[mill][2];
        board_link(a, b);
        board_link(b, a);
        board_link(b, c);
        board_link(c, b);
    }
}

void board_reset() {
    for (int16_t& cell : Board)
        cell = 0;
    for (Side side = 0; side < 2; side++) {
        pieces_in_hand[side] = PIECES_PER_SIDE;
        pieces_captured[side] = 0;
    }
}

int16_t board_piece_count(Side side) {
    int16_t count = 0;
    for (int16_t cell : Board)
        count = static_cast<int16_t>(count + (cell == board_piece_value(side)));
    return count;
}

int16_t board_is_consistent() {
    for (int16_t cell : Board)
        if (cell < -1 || cell > 1) return 0;
    for (Side side = 0; side < 2; side++)
        if (pieces_in_hand[side] < 0 || pieces_captured[side] < 0 ||
            board_piece_count(side) + pieces_in_hand[side] + pieces_captured[side] !=
                PIECES_PER_SIDE)
            return 0;
    return 1;
}

int16_t board_apply_move(Side side, Point from, Point to) {
    if (to >= POINT_IN_HAND)
        pieces_in_hand[side]++;
    else if (to < 0)
        pieces_captured[side]++;
    else
        Board[to] = board_piece_value(side);

    if (from >= POINT_IN_HAND)
        pieces_in_hand[side]--;
    else if (from < 0)
        pieces_captured[side]--;
    else
        Board[from] = 0;

    if (to >= 0 && to < POINT_IN_HAND) return board_mill_at(side, to);
    return NO_ROW;
}

void board_negate(int16_t* board) {
    for (int16_t p = 0; p < POINT_COUNT; p++)
        board[p] = static_cast<int16_t>(-board[p]);
}
