// The roots of the search, counting what they visit: for measuring the search's speed, and for
// the work of a PC with a processor of its own, whose clock their counts move.
//
// The counting versions are the same code as ai_root_place, ai_root_move and ai_root_capture,
// compiled a second time with the counting switched on at compile time, so the plain roots, with
// which the game plays on the host's own processor, carry no counter at all. Given the same
// noise sequence (srand), a counting root visits exactly the tree its plain twin visits and
// chooses the same move.
#pragma once

#include <cstdint>

#include "board/board.h"

// Moves made (placements, steps, captures) and positions scored by ai_evaluate; never reset here.
extern uint64_t ai_count_nodes;
extern uint64_t ai_count_leaves;

// Each also returns the best score it found, which the game's roots keep to themselves.
int16_t ai_count_root_place(Point* to, int16_t depth);
int16_t ai_count_root_move(Point* from, Point* to, int16_t depth);
int16_t ai_count_root_capture(Point* victim, int16_t depth);
