// Frames around points, drawn by exclusive or: the keyboard marker and the rows of three.
#pragma once

#include "game/board.h"

#include <cstdint>

void mark_point(Point p); // drawing it twice removes it
void mark_line(int16_t row);
void mark_set_marker(Point p);
void mark_clear_marker();
