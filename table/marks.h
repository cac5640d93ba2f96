// Frames around points, drawn by exclusive or: the keyboard marker and the mills.
#pragma once

#include "board/board.h"

#include <cstdint>

void mark_point(Point p);     // drawing it twice removes it; the tests call it alone
void mark_line(int16_t mill); // the three points of the mill
void mark_set_marker(Point p);
void mark_clear_marker();
