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
#include "board/board.h"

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

// The number of steps. On x86-64 without the popcnt instruction the compiler would call a
// library function for each count, which costs the search more than these few operations.
inline int16_t ai_step_count(AiPair mine, AiPair empty) {
    AiPair back = ai_open_back(mine, empty), ahead = ai_open_ahead(mine, empty);
#if defined(__x86_64__) && !defined(__POPCNT__)
    constexpr uint64_t ONES = 0x5555555555555555, TWOS = 0x3333333333333333,
                       NIBBLES = 0x0F0F0F0F0F0F0F0F, BYTES = 0x0101010101010101;
    back -= (back >> 1) & ONES;
    ahead -= (ahead >> 1) & ONES;
    uint64_t m = (back & TWOS) + ((back >> 2) & TWOS) + (ahead & TWOS) + ((ahead >> 2) & TWOS);
    m = (m & NIBBLES) + ((m >> 4) & NIBBLES);
    return static_cast<int16_t>((m * BYTES) >> 56);
#else
    return static_cast<int16_t>(std::popcount(back) + std::popcount(ahead));
#endif
}

// Points in a mask.
inline int16_t ai_popcount(AiMask m) {
#if defined(__x86_64__) && !defined(__POPCNT__)
    m -= (m >> 1) & 0x55555555;
    m = (m & 0x33333333) + ((m >> 2) & 0x33333333);
    m = (m + (m >> 4)) & 0x0F0F0F0F;
    return static_cast<int16_t>((m * 0x01010101) >> 24);
#else
    return static_cast<int16_t>(std::popcount(m));
#endif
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

// The open steps as one set in the order of generation: bit 4p + dir for the step of the piece
// on p in direction dir, points 0 to 15 in the low word and 16 to 23 in the high one. Walked
// lowest bit first, it gives the pieces lowest point first and each piece's directions in the
// order DIR_UP .. DIR_RIGHT, without a loop per piece.
struct AiStepSet {
    uint64_t low;
    uint32_t high;
};

struct AiSpreadTable {
    uint32_t bits[256]; // bit i of the byte moved to bit 4i
};

constexpr AiSpreadTable ai_build_spread_table() {
    AiSpreadTable t{};
    for (int16_t b = 0; b < 256; b++)
        for (int16_t i = 0; i < 8; i++)
            if ((b >> i) & 1) t.bits[b] |= uint32_t{1} << (4 * i);
    return t;
}

inline constexpr AiSpreadTable ai_spread_table = ai_build_spread_table();

inline AiStepSet ai_step_set(const AiOpenings& o) {
    AiStepSet s{0, 0};
    for (int16_t dir = 0; dir < DIR_COUNT; dir++) {
        AiMask m = o.dir[dir];
        s.low |= (uint64_t{ai_spread_table.bits[m & 0xFF]} |
                  uint64_t{ai_spread_table.bits[(m >> 8) & 0xFF]} << 32)
                 << dir;
        s.high |= ai_spread_table.bits[m >> 16] << dir;
    }
    return s;
}

// Calls step(from, dir) for each step in the order of generation until it returns true; returns
// whether one did. Compiled into its caller, as each step should be into it (mark the lambda
// always_inline too): clang, which builds the web page, otherwise leaves one or the other out
// of line, a call for every step.
template <class F> [[gnu::always_inline]] inline bool ai_walk_steps(AiStepSet s, F step) {
    // One call of step, so that it is compiled into the loop.
    uint64_t m = s.low;
    Point first = 0;
    for (;;) {
        if (m == 0) {
            if (first != 0 || s.high == 0) return false;
            m = s.high;
            first = 16;
        }
        int16_t i = static_cast<int16_t>(std::countr_zero(m));
        m &= m - 1;
        if (step(static_cast<Point>(first + (i >> 2)), static_cast<int16_t>(i & 3))) return true;
    }
}
