// The moves in players' words for a listener: "Computer: g7 to g4", "You: places d2",
// "Computer takes a1".
#pragma once

#include "board/board.h"

// A step, or a placement when from is POINT_IN_HAND.
void spoken_move(Side side, Point from, Point to);
// side takes the opponent's piece on victim.
void spoken_capture(Side side, Point victim);
// What stands on p: "empty", "your piece" or "computer's piece".
const char* spoken_contents(Point p);
