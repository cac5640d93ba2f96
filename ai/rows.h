// The search's row test: the same question as board_in_row, without its branches.
//
// The search asks after every move whether the point just filled completes a row, and the
// branches of the walk along the neighbours are what the processor mispredicts most. Here the
// other two points of the point's horizontal and of its vertical row come from a constant
// table derived from mill_lines; cells hold -1, 0 or +1, so two of them hold v exactly when
// their sum is 2v.
#pragma once

#include <cstdint>

#include "game/board.h"

struct AiRowPartners {
    uint8_t point[POINT_COUNT][4]; // horizontal pair, then vertical pair
};

constexpr AiRowPartners ai_build_row_partners() {
    AiRowPartners t{};
    for (int16_t row = 0; row < ROW_COUNT; row++)
        for (int16_t i = 0; i < 3; i++) {
            uint8_t* pair = t.point[mill_lines[row][i]] + (row < 8 ? 0 : 2);
            int16_t k = 0;
            for (int16_t j = 0; j < 3; j++)
                if (j != i) pair[k++] = mill_lines[row][j];
        }
    return t;
}

inline constexpr AiRowPartners ai_row_partners = ai_build_row_partners();

// True if the other two points of p's horizontal or vertical row hold v; Board[p] is not read.
inline int16_t ai_in_row(int16_t v, Point p) {
    const uint8_t* q = ai_row_partners.point[p];
    int16_t twice = static_cast<int16_t>(2 * v);
    return static_cast<int16_t>((Board[q[0]] + Board[q[1]] == twice) |
                                (Board[q[2]] + Board[q[3]] == twice));
}
