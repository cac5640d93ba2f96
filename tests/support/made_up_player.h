// The made-up human player of the game recorders: simple judgements of a move on the live
// position, and the best placement or step under one of them. It draws from a generator of its
// own, never from the search's random numbers, so the computer plays as it will when the
// recorded game is replayed.
#pragma once

#include "board/board.h"

#include <cstdint>
#include <random>
#include <string>

namespace made_up {

inline std::mt19937 rng;

// The empty neighbours of all of side's pieces.
inline int16_t steps_of(Side side) {
    int16_t n = 0, v = board_piece_value(side);
    for (Point p = 0; p < POINT_COUNT; ++p)
        if (Board[p] == v)
            for (int16_t d = 0; d < DIR_COUNT; ++d)
                n = static_cast<int16_t>(
                    n + (neighbours[d][p] != NO_POINT && Board[neighbours[d][p]] == 0));
    return n;
}

// Rows that side could complete with one more piece placed (placing) or stepped (moving).
inline int16_t threats_of(Side side) {
    int16_t v = board_piece_value(side), n = 0;
    for (const auto& line : mill_lines) {
        int16_t mine = 0, empty = -1;
        for (uint8_t q : line)
            if (Board[q] == v)
                ++mine;
            else if (Board[q] == 0)
                empty = q;
        if (mine != 2 || empty < 0) continue;
        if (pieces_in_hand[side]) {
            ++n;
            continue;
        }
        for (int16_t d = 0; d < DIR_COUNT; ++d) {
            Point from = neighbours[d][empty];
            if (from != NO_POINT && Board[from] == v && board_mill_at(side, from) == NO_ROW) ++n;
        }
    }
    return n;
}

// Tries the human's move on the board, scores what judge(from, to) makes of it, and takes it back.
template <typename Judge> int after_move(Point from, Point to, Judge judge) {
    if (from != POINT_IN_HAND) Board[from] = 0;
    Board[to] = 1;
    int score = judge(from, to);
    Board[to] = 0;
    if (from != POINT_IN_HAND) Board[from] = 1;
    return score;
}

// Mills made count most, then the computer's mills and steps taken away, with a little noise.
inline int score_after(Point from, Point to) {
    return after_move(from, to,
                      [](Point, Point at) {
                          return (board_in_row(SIDE_HUMAN, at) ? 1000 : 0) -
                                 threats_of(SIDE_COMPUTER) * 300 - steps_of(SIDE_COMPUTER) * 10 +
                                 steps_of(SIDE_HUMAN) * 3;
                      }) +
           static_cast<int>(rng() % 20);
}

// A letter and a point: built by appending, which GCC 12's -Wrestrict does not misread.
inline std::string action(char letter, int point) {
    std::string a(1, letter);
    a += std::to_string(point);
    return a;
}

// The placement ("p9") or step ("m17-16") that judge(from, to) scores highest, the first of
// equals; empty when there is none.
template <typename Judge> std::string best_move(bool place, Judge judge) {
    int best = -1000000;
    std::string choice;
    for (Point from = 0; from <= POINT_COUNT; ++from) {
        if (place != (from == POINT_IN_HAND) || (!place && Board[from] != 1)) continue;
        for (Point to = 0; to < POINT_COUNT; ++to) {
            if (Board[to] != 0 || (!place && !board_can_step(SIDE_HUMAN, from, to))) continue;
            int s = judge(from, to);
            if (s <= best) continue;
            best = s;
            choice = action(place ? 'p' : 'm', place ? to : from);
            if (!place) {
                choice += '-';
                choice += std::to_string(to);
            }
        }
    }
    return choice;
}

} // namespace made_up
