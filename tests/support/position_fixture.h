// A position set up from a line of text: on the board alone for the rules and the search, or on
// the board and on the table at once for tests of turns and whole games.
#pragma once

#include "board/board.h"
#include "board/board_text.h"
#include "table/sprites.h"

#include <gtest/gtest.h>

#include <cstdint>

// The position of board_from_text, which must be whole and consistent.
inline void set_board(const char* cells, int16_t computer_in_hand = 0, int16_t human_in_hand = 0) {
    ASSERT_TRUE(board_from_text(cells, computer_in_hand, human_in_hand)) << cells;
}

// The same position, and each side's pieces also in its stores and on their points as sprites.
inline void set_position(const char* cells, int16_t computer_in_hand, int16_t human_in_hand) {
    set_board(cells, computer_in_hand, human_in_hand);
    if (::testing::Test::HasFatalFailure()) return;
    for (Side side = 0; side < 2; ++side) {
        for (int16_t i = 0; i < pieces_in_hand[side]; ++i)
            table_add_piece(side, POINT_IN_HAND);
        for (int16_t i = 0; i < pieces_captured[side]; ++i)
            table_add_piece(side, POINT_CAPTURED);
        for (Point q = 0; q < POINT_COUNT; ++q)
            if (Board[q] == board_piece_value(side)) table_add_piece(side, q);
    }
}
