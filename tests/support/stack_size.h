// The sprites of one stack counted, for the checks that the table shows the position.
#pragma once

#include "board/board.h"
#include "table/sprites.h"

#include <cstdint>

// The size of a stack whose sprites all belong to the side; -1 if one does not.
inline int16_t stack_size(const Sprite* s, Side side) {
    int16_t n = 0;
    for (; s; s = s->next, ++n)
        if (s < sprite_pool[side] || s >= sprite_pool[side] + PIECES_PER_SIDE) return -1;
    return n;
}
