// The search's steps on bit masks: which pieces may step in each direction, found for all
// pieces at once.
//
// A step goes to the next or the previous point of a mill: in the low half of a pair of masks
// (ai/mills.h) that is one bit along for a horizontal step, in the high half for a vertical
// one. So the pieces with an empty point before or after them are two shifts for all four
// directions, and the number of steps is the bits counted.
#pragma once

#include <bit>
#include <cstdint>

#include "ai/mills.h"
#include "game/board.h"

struct AiStepTable {
    Point to[DIR_COUNT][POINT_COUNT]; // the neighbour, or NO_POINT
};

constexpr AiStepTable ai_build_step_table() {
    AiStepTable t{};
    for (int16_t dir = 0; dir < DIR_COUNT; dir++)
        for (Point p = 0; p < POINT_COUNT; p++)
            t.to[dir][p] = NO_POINT;
    for (int16_t m = 0; m < ROW_COUNT; m++)
        for (int16_t i = 0; i < 2; i++) {
            Point a = mill_lines[m][i], b = mill_lines[m][i + 1];
            t.to[m < AI_HORIZONTAL_MILLS ? DIR_RIGHT : DIR_DOWN][a] = b;
            t.to[m < AI_HORIZONTAL_MILLS ? DIR_LEFT : DIR_UP][b] = a;
        }
    return t;
}

inline constexpr AiStepTable ai_step_table = ai_build_step_table();

// The pieces of mine whose point before them along a mill is empty, in both halves.
inline AiPair ai_open_back(AiPair mine, AiPair empty) {
    return mine & (empty << 1) & ~AI_TRIPLE_STARTS;
}

// The pieces of mine whose point after them along a mill is empty.
inline AiPair ai_open_ahead(AiPair mine, AiPair empty) {
    return mine & (empty >> 1) & ~AI_TRIPLE_ENDS;
}

// Set bits. On x86-64 without the popcnt instruction the compiler calls a library function,
// which costs the search more than these few operations.
inline int16_t ai_popcount(uint64_t m) {
#if defined(__x86_64__) && !defined(__POPCNT__)
    m -= (m >> 1) & 0x5555555555555555;
    m = (m & 0x3333333333333333) + ((m >> 2) & 0x3333333333333333);
    m = (m + (m >> 4)) & 0x0F0F0F0F0F0F0F0F;
    return static_cast<int16_t>((m * 0x0101010101010101) >> 56);
#else
    return static_cast<int16_t>(std::popcount(m));
#endif
}

inline int16_t ai_step_count(AiPair mine, AiPair empty) {
    return static_cast<int16_t>(ai_popcount(ai_open_back(mine, empty)) +
                                ai_popcount(ai_open_ahead(mine, empty)));
}

// The pieces that may step in each direction, in their own order, to be walked in the order
// of generation.
struct AiOpenings {
    AiMask dir[DIR_COUNT];
    AiMask any;
};

inline AiOpenings ai_openings(AiPair mine, AiPair empty) {
    AiPair back = ai_open_back(mine, empty), ahead = ai_open_ahead(mine, empty);
    AiOpenings o;
    o.dir[DIR_UP] = ai_own_order(ai_high(back));
    o.dir[DIR_DOWN] = ai_own_order(ai_high(ahead));
    o.dir[DIR_LEFT] = ai_low(back);
    o.dir[DIR_RIGHT] = ai_low(ahead);
    o.any = o.dir[DIR_UP] | o.dir[DIR_DOWN] | o.dir[DIR_LEFT] | o.dir[DIR_RIGHT];
    return o;
}

// The directions piece p may step in, as bits DIR_UP .. DIR_RIGHT.
inline uint32_t ai_directions(const AiOpenings& o, Point p) {
    return ((o.dir[DIR_UP] >> p) & 1) | ((o.dir[DIR_DOWN] >> p) & 1) << 1 |
           ((o.dir[DIR_LEFT] >> p) & 1) << 2 | ((o.dir[DIR_RIGHT] >> p) & 1) << 3;
}
