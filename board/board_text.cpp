#include "board/board_text.h"

int16_t board_from_text(const char* cells, int16_t computer_in_hand, int16_t human_in_hand) {
    board_build_neighbours();
    Point p = 0;
    for (const char* c = cells; *c; ++c) {
        if (*c != 'x' && *c != 'o' && *c != '.') continue;
        if (p == POINT_COUNT) return 0;
        Board[p++] = static_cast<int16_t>(*c == 'x' ? -1 : *c == 'o' ? 1 : 0);
    }
    if (p != POINT_COUNT) return 0;
    pieces_in_hand[SIDE_COMPUTER] = computer_in_hand;
    pieces_in_hand[SIDE_HUMAN] = human_in_hand;
    for (Side side = 0; side < 2; ++side)
        pieces_captured[side] =
            static_cast<int16_t>(PIECES_PER_SIDE - board_piece_count(side) - pieces_in_hand[side]);
    return board_is_consistent();
}
