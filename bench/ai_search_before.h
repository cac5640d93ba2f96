// The computer's search as it was before bit masks, for measuring the new one against.
#pragma once

#include <cstdint>

#include "board/board.h"

void bench_before_root_place(Point* to, int16_t depth);
void bench_before_root_move(Point* from, Point* to, int16_t depth);
void bench_before_root_capture(Point* victim, int16_t depth);
