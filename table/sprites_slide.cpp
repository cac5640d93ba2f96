#include "table/sprites.h"

#include "input/clock.h"
#include "table/layout.h"

// Newton's iteration from 1, a fixed number of times: close to the root, not its floor.
int32_t sprite_isqrt(int32_t a) {
    int32_t x = 1;
    for (int i = 0; i < 19; ++i)
        x -= (x * x - a) / (2 * x);
    return x;
}

int16_t sprite_mul_div(int16_t a, int16_t b, int16_t c) {
    return static_cast<int16_t>(static_cast<int32_t>(a) * b / c);
}

// The number of steps grows with the distance in fifteenths of the board; one step a tick.
void sprite_slide(int16_t row, int16_t col, Side side, Sprite* sprite) {
    int16_t r0 = sprite->row, c0 = sprite->col;
    auto dr = static_cast<int16_t>(row - r0), dc = static_cast<int16_t>(col - c0);
    auto a = static_cast<int16_t>(static_cast<int16_t>(dr * 15) / board_height);
    auto b = static_cast<int16_t>(static_cast<int16_t>(dc * 15) / board_width);
    auto steps = static_cast<int16_t>(
        sprite_isqrt(static_cast<int32_t>(a) * a + static_cast<int32_t>(b) * b) + 5);
    int16_t t = clock_tick();
    for (int16_t i = 1; i < steps; ++i) {
        sprite_move(static_cast<int16_t>(r0 + sprite_mul_div(dr, i, steps)),
                    static_cast<int16_t>(c0 + sprite_mul_div(dc, i, steps)), side, sprite);
        while (clock_tick() == t) {
        }
        t = clock_tick();
    }
    sprite_move(row, col, side, sprite);
}
