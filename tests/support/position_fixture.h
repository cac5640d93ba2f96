// A position set up from a line of text: on the board alone for the rules and the search, or on
// the board and on the table at once for tests of turns and whole games.
#pragma once

#include "board/board.h"
#include "table/sprites.h"

#include <gtest/gtest.h>

#include <cstdint>

// cells: 'x' a computer piece, 'o' a human piece, '.' empty, for points 0 to 23 in order;
// anything else is only spacing. Pieces neither on the board nor in hand are captured. The
// neighbours are built, so the rule queries and the search may be asked at once.
inline void set_board(const char* cells, int16_t computer_in_hand = 0, int16_t human_in_hand = 0) {
    board_build_neighbours();
    Point p = 0;
    for (const char* c = cells; *c; ++c)
        if (*c == 'x' || *c == 'o' || *c == '.')
            Board[p++] = static_cast<int16_t>(*c == 'x' ? -1 : *c == 'o' ? 1 : 0);
    ASSERT_EQ(p, POINT_COUNT) << cells;
    pieces_in_hand[SIDE_COMPUTER] = computer_in_hand;
    pieces_in_hand[SIDE_HUMAN] = human_in_hand;
    for (Side side = 0; side < 2; ++side)
        pieces_captured[side] =
            static_cast<int16_t>(PIECES_PER_SIDE - board_piece_count(side) - pieces_in_hand[side]);
    ASSERT_TRUE(board_is_consistent()) << cells;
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
