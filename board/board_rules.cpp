// The rule questions asked about the position: steps, mills and taking.
#include "board/board.h"

int16_t board_row_complete(Side side, int16_t mill) {
    int16_t v = board_piece_value(side);
    return Board[mill_lines[mill][0]] == v && Board[mill_lines[mill][1]] == v &&
           Board[mill_lines[mill][2]] == v;
}

// The first mill in table order wins, so two mills made at once report the horizontal one.
int16_t board_mill_at(Side side, Point p) {
    if (!board_in_row(side, p)) return NO_ROW;
    for (int16_t mill = 0; mill < ROW_COUNT; mill++)
        for (int16_t i = 0; i < 3; i++)
            if (mill_lines[mill][i] == p && board_row_complete(side, mill)) return mill;
    return NO_ROW;
}

int16_t board_piece_can_move(Side side, Point p) {
    if (Board[p] != board_piece_value(side)) return 0;
    for (int16_t d = 0; d < DIR_COUNT; d++) {
        Point n = neighbours[d][p];
        if (n != NO_POINT && Board[n] == 0) return 1;
    }
    return 0;
}

int16_t board_side_can_move(Side side) {
    for (Point p = 0; p < POINT_COUNT; p++)
        if (board_piece_can_move(side, p)) return 1;
    return 0;
}

// from is -1 when the pointer is over no point.
int16_t board_can_step(Side side, Point from, Point to) {
    if (from < 0 || to < 0) return 0;
    if (Board[to] != 0 || Board[from] != board_piece_value(side)) return 0;
    for (int16_t d = 0; d < DIR_COUNT; d++)
        if (neighbours[d][from] == to) return 1;
    return 0;
}

// A piece in a mill is never taken, even when every piece of its side is in one.
int16_t board_is_capturable(Side side, Point p) {
    Side victim = static_cast<Side>(1 - side);
    return Board[p] == board_piece_value(victim) && board_mill_at(victim, p) == NO_ROW;
}

int16_t board_any_capturable(Side side) {
    for (Point p = 0; p < POINT_COUNT; p++)
        if (board_is_capturable(side, p)) return 1;
    return 0;
}
