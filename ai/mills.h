// The search's sets of points as bit masks, and its mill tests on them.
//
// A set of points is kept in two orders at once, one in each half of a 64-bit word. In the low
// half bit p stands for point p, so the horizontal mills are the triples of bits 3k, 3k + 1,
// 3k + 2. In the high half the points are renumbered so that vertical mill k, listed top down,
// is the triple 3k, 3k + 1, 3k + 2 as well. The same shifts then answer a question about every
// mill, horizontal and vertical, in one go; only a set that must be walked point by point in
// the order of generation is carried back from the vertical order, a byte at a time.
#pragma once

#include <cstdint>

#include "board/board.h"

using AiMask = uint32_t; // points in their own order
using AiPair = uint64_t; // points in both orders

constexpr int16_t AI_HORIZONTAL_MILLS = 8; // mill_lines 0..7; the rest are vertical
constexpr AiMask AI_ALL_POINTS = (AiMask{1} << POINT_COUNT) - 1;
constexpr AiPair AI_ALL_PAIR = AiPair{AI_ALL_POINTS} << 32 | AI_ALL_POINTS;
constexpr AiPair AI_TRIPLE_STARTS = 0x00249249'00249249; // bits 0, 3, ..., 21 of each half
constexpr AiPair AI_TRIPLE_ENDS = AI_TRIPLE_STARTS << 2;

constexpr AiMask ai_bit(Point p) {
    return AiMask{1} << p;
}

struct AiMillTable {
    AiMask partners[2][POINT_COUNT]; // the other two points of p's horizontal, vertical mill
    AiMask line[ROW_COUNT];
    AiPair pair[POINT_COUNT]; // point p in both orders
    AiMask own[3][256];       // a byte of the vertical order back in the points' own order
};

constexpr AiMillTable ai_build_mill_table() {
    AiMillTable t{};
    for (int16_t m = 0; m < ROW_COUNT; m++) {
        for (int16_t i = 0; i < 3; i++)
            t.line[m] |= ai_bit(mill_lines[m][i]);
        for (int16_t i = 0; i < 3; i++)
            t.partners[m < AI_HORIZONTAL_MILLS ? 0 : 1][mill_lines[m][i]] =
                t.line[m] & ~ai_bit(mill_lines[m][i]);
    }
    for (int16_t k = 0; k < ROW_COUNT - AI_HORIZONTAL_MILLS; k++)
        for (int16_t i = 0; i < 3; i++) {
            Point p = mill_lines[AI_HORIZONTAL_MILLS + k][i];
            int16_t v = static_cast<int16_t>(3 * k + i);
            t.pair[p] = AiPair{ai_bit(v)} << 32 | ai_bit(p);
            for (int16_t b = 0; b < 256; b++)
                if ((b >> (v % 8)) & 1) t.own[v / 8][b] |= ai_bit(p);
        }
    return t;
}

inline constexpr AiMillTable ai_mill_table = ai_build_mill_table();

// The horizontal mills are the triples of the low half.
constexpr bool ai_horizontal_mills_are_triples() {
    for (int16_t m = 0; m < AI_HORIZONTAL_MILLS; m++)
        if (ai_mill_table.line[m] != AiMask{7} << (3 * m)) return false;
    return true;
}
static_assert(ai_horizontal_mills_are_triples());

// The points of the vertical order's mask m, in their own order.
inline AiMask ai_own_order(AiMask m) {
    return ai_mill_table.own[0][m & 0xFF] | ai_mill_table.own[1][(m >> 8) & 0xFF] |
           ai_mill_table.own[2][m >> 16];
}

inline AiMask ai_low(AiPair s) {
    return static_cast<AiMask>(s);
}

inline AiMask ai_high(AiPair s) {
    return static_cast<AiMask>(s >> 32);
}

// True if the pieces of mine complete a mill through p; whether mine holds p does not matter.
inline bool ai_mill_made(AiPair mine, Point p) {
    AiMask h = ai_mill_table.partners[0][p], v = ai_mill_table.partners[1][p];
    // Both compared, without a branch between them.
    return (static_cast<int>((ai_low(mine) & h) == h) |
            static_cast<int>((ai_low(mine) & v) == v)) != 0;
}

// True if mine completes the mill through p that lies across a step in direction dir: the mill
// along the step holds the point the piece has just left, so it cannot be complete.
inline bool ai_mill_made_across(AiPair mine, int16_t dir, Point p) {
    AiMask across = ai_mill_table.partners[dir < DIR_LEFT ? 0 : 1][p];
    return (ai_low(mine) & across) == across;
}

// The pieces of a side that stand in a complete mill, and so may not be taken.
inline AiMask ai_mill_pieces(AiPair pieces) {
    AiPair full = (pieces & (pieces >> 1) & (pieces >> 2) & AI_TRIPLE_STARTS) * 7;
    return ai_low(full) | ai_own_order(ai_high(full));
}

// The points of empty that would complete a mill together with two pieces of mine.
inline AiPair ai_mill_gaps(AiPair mine, AiPair empty) {
    AiPair first = mine & AI_TRIPLE_STARTS, second = (mine >> 1) & AI_TRIPLE_STARTS,
           third = (mine >> 2) & AI_TRIPLE_STARTS;
    return ((second & third) | (first & third) << 1 | (first & second) << 2) & empty;
}

// The points next to a piece of mine along a mill.
inline AiPair ai_mill_neighbours(AiPair mine) {
    return (((mine << 1) & ~AI_TRIPLE_STARTS) | ((mine >> 1) & ~AI_TRIPLE_ENDS)) & AI_ALL_PAIR;
}

// The points where a piece of mine arriving would complete a mill, whatever stands on them now:
// placed there, or, in the moving phase, stepped in from a neighbour across that mill. A ply
// whose empty points are none of these makes no mill with any move.
inline AiMask ai_mill_targets(AiPair mine, bool placing) {
    AiPair gaps = ai_mill_gaps(mine, AI_ALL_PAIR);
    AiMask horizontal = ai_low(gaps), vertical = ai_own_order(ai_high(gaps));
    if (placing) return horizontal | vertical;
    AiPair next_to = ai_mill_neighbours(mine);
    return (horizontal & ai_own_order(ai_high(next_to))) | (vertical & ai_low(next_to));
}
