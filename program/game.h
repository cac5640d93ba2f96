// One game from the empty board to its result, and the score of the match.
//
// game_play resets the position, fills both stores on the screen, lets the two sides take turns
// until a turn returns a result, announces it in the panel, counts it and waits for the human.
// The table must be set up and hold no piece sprites before the call.
#pragma once

#include "board/board.h"
#include "board/result.h"

#include <cstdint>

// Games won in this run of the program; a draw counts for neither.
extern int16_t score_human, score_computer;

// The side whose turn runs now, from its first look at the board to its last; what the program
// shows meanwhile belongs to that side. Only the tests read it.
extern Side game_mover;

// last_mover is taken as the side that moved before the first turn: the other side opens.
void game_play(Side last_mover);
