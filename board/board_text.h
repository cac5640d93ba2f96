// A position written as a line of text, for the tests and the benchmarks: 'x' a computer piece,
// 'o' a human piece, '.' an empty point, for points 0 to 23 in order; anything else is only
// spacing, so a board may be written a row at a time.
#pragma once

#include "board/board.h"

// Sets the board, each side's hand, and its captured pieces (the rest of its nine), with the
// neighbours built so that the rule queries and the search may be asked at once. 0 when the text
// holds other than 24 points or the position is not consistent (board_is_consistent).
int16_t board_from_text(const char* cells, int16_t computer_in_hand, int16_t human_in_hand);
