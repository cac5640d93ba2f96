// The computer's whole turn: its defeat when blocked, the choice of a placement or step by
// iterative deepening under a time budget read from the DOS clock, the slide, and after a row
// the capture (or the winning capture that moves no piece) with its messages.
#pragma once

#include "board/board.h"
#include "board/result.h"

#include <cstdint>

constexpr int16_t AI_MAX_DEPTH = 20;
constexpr int32_t AI_TIME_BUDGET = 25; // hundredths: no deeper search is begun after this

GameResult ai_computer_turn();
// For a placement *from is POINT_IN_HAND.
void ai_choose_move(Point* from, Point* to);
// The human piece to take after a row, one that is not itself in a row of three, by the same
// deepening under the budget.
void ai_choose_capture(Point* victim);
// row: the row of three just completed, as board_apply_move returned it.
GameResult ai_computer_capture(int16_t row);
