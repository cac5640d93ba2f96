// The position of a game and every rule question about it.
//
// Points 0..23 are numbered row by row from the top left of the board. A location is a point or
// one of the two stores of a side: POINT_IN_HAND (pieces not yet placed) and POINT_CAPTURED
// (pieces the opponent has taken). Board holds 0 for an empty point, -1 for a computer piece and
// +1 for a human piece; the search plays its moves on it and takes each of them back.
// For each side, its pieces on the board plus pieces_in_hand plus pieces_captured make nine.
//
// To set up any position by hand (a test, a tool): call board_build_neighbours once, fill Board,
// pieces_in_hand and pieces_captured directly, keeping the sum of nine for each side
// (board_is_consistent says whether it is kept).
#pragma once

#include <cstdint>

using Point = int16_t;
using Side = int16_t;

constexpr Side SIDE_COMPUTER = 0;
constexpr Side SIDE_HUMAN = 1;

constexpr Point POINT_IN_HAND = 24;
constexpr Point POINT_CAPTURED = -1;
constexpr Point NO_POINT = -1;
constexpr int16_t NO_ROW = -1;

constexpr int16_t POINT_COUNT = 24;
constexpr int16_t ROW_COUNT = 16;
constexpr int16_t PIECES_PER_SIDE = 9;

constexpr int16_t DIR_UP = 0;
constexpr int16_t DIR_DOWN = 1;
constexpr int16_t DIR_LEFT = 2;
constexpr int16_t DIR_RIGHT = 3;
constexpr int16_t DIR_COUNT = 4;

// Grid row and column of each point on a 14 by 14 unit grid (points on the odd units 1..13).
extern const int16_t point_row[POINT_COUNT];
extern const int16_t point_col[POINT_COUNT];
// The mills, the lines of three points: 0..7 horizontal, 8..15 vertical, each listed left to
// right or top down. A side with a piece on each point of one has made it.
inline constexpr uint8_t mill_lines[ROW_COUNT][3] = {
    {0, 1, 2},    {3, 4, 5},    {6, 7, 8},   {9, 10, 11}, {12, 13, 14}, {15, 16, 17},
    {18, 19, 20}, {21, 22, 23}, {0, 9, 21},  {3, 10, 18}, {6, 11, 15},  {1, 4, 7},
    {16, 19, 22}, {8, 12, 17},  {5, 13, 20}, {2, 14, 23},
};
// neighbours[direction][point]: the next point along a line, or NO_POINT.
extern int16_t neighbours[DIR_COUNT][POINT_COUNT];

// The point's piece: 0 empty, -1 the computer's, +1 the human's.
extern int16_t Board[POINT_COUNT];
// By side: the pieces not yet placed.
extern int16_t pieces_in_hand[2];
// By side: the side's own pieces the opponent has taken.
extern int16_t pieces_captured[2];

// +1 for the human, -1 for the computer: what a piece of the side looks like on Board.
inline int16_t board_piece_value(Side side) {
    return side == SIDE_HUMAN ? 1 : -1;
}

void board_build_neighbours();
// The position a game starts from: the board empty, nine pieces in each side's hand.
void board_reset();
// The side's pieces standing on the board.
int16_t board_piece_count(Side side);
// 1 when every point holds -1, 0 or +1 and each side's pieces on the board, in hand and
// captured make nine, none of them below zero; else 0. Asserted at each turn of a game.
int16_t board_is_consistent();
// Moves one piece of side between locations; returns the mill completed at to, or NO_ROW.
// A capture is (victim's side, point, POINT_CAPTURED). No legality test is made.
int16_t board_apply_move(Side side, Point from, Point to);
void board_negate(int16_t* board);
// The point as players name it: "a1" at the bottom left to "g7" at the top right.
const char* board_point_name(Point p);

int16_t board_can_step(Side side, Point from, Point to);
int16_t board_piece_can_move(Side side, Point p);
int16_t board_side_can_move(Side side);
int16_t board_is_capturable(Side side, Point p);
int16_t board_any_capturable(Side side);
int16_t board_mill_at(Side side, Point p);
int16_t board_row_complete(Side side, int16_t mill);

// True if the other two points of p's mill along one line (its directions `back` and `ahead`)
// hold pieces of value v; Board[p] itself is not read.
inline int16_t board_in_mill_along(int16_t v, Point p, int16_t back, int16_t ahead) {
    Point u = neighbours[back][p];
    if (u != NO_POINT) {
        if (Board[u] != v) return 0;
        Point uu = neighbours[back][u];
        if (uu != NO_POINT) return Board[uu] == v;
        return Board[neighbours[ahead][p]] == v;
    }
    Point d = neighbours[ahead][p];
    if (d == NO_POINT || Board[d] != v) return 0;
    return Board[neighbours[ahead][d]] == v;
}

// True if the other two points of p's vertical mill, or of its horizontal mill, hold side's
// pieces; Board[p] itself is not read. Inline because the search asks it after every move it
// makes.
inline int16_t board_in_row(Side side, Point p) {
    int16_t v = board_piece_value(side);
    return board_in_mill_along(v, p, DIR_UP, DIR_DOWN) ||
           board_in_mill_along(v, p, DIR_LEFT, DIR_RIGHT);
}
