// A position set up on the board and on the table at once, for tests of turns and whole games.
#pragma once

#include "game/board.h"
#include "table/sprites.h"

#include <gtest/gtest.h>

#include <cstdint>

// cells: 'x' a computer piece, 'o' a human piece, '.' empty, for points 0 to 23 in order;
// anything else is only spacing. Pieces neither on the board nor in hand are captured. Each
// side's pieces go into its stores and onto their points as sprites.
inline void set_position(const char* cells, int16_t computer_in_hand, int16_t human_in_hand) {
    Point p = 0;
    for (const char* c = cells; *c; ++c)
        if (*c == 'x' || *c == 'o' || *c == '.')
            Board[p++] = static_cast<int16_t>(*c == 'x' ? -1 : *c == 'o' ? 1 : 0);
    ASSERT_EQ(p, POINT_COUNT) << cells;
    pieces_in_hand[SIDE_COMPUTER] = computer_in_hand;
    pieces_in_hand[SIDE_HUMAN] = human_in_hand;
    for (Side side = 0; side < 2; ++side) {
        int16_t on_board = 0;
        for (int16_t v : Board)
            on_board = static_cast<int16_t>(on_board + (v == board_piece_value(side)));
        pieces_captured[side] =
            static_cast<int16_t>(PIECES_PER_SIDE - on_board - pieces_in_hand[side]);
        ASSERT_GE(pieces_captured[side], 0) << cells;
        for (int16_t i = 0; i < pieces_in_hand[side]; ++i)
            table_add_piece(side, POINT_IN_HAND);
        for (int16_t i = 0; i < pieces_captured[side]; ++i)
            table_add_piece(side, POINT_CAPTURED);
        for (Point q = 0; q < POINT_COUNT; ++q)
            if (Board[q] == board_piece_value(side)) table_add_piece(side, q);
    }
}
