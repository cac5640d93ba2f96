// The first graphics screen: the board with a demonstration position, the framed title with the
// version, and the welcome asking whether to read the instructions.
#pragma once

#include <cstdint>

extern const int16_t TITLE_COMPUTER_POINTS[9];
extern const int16_t TITLE_HUMAN_POINTS[9];

// 1 when the player answers Y, 0 for N.
int16_t title_screen();
// The eighteen pieces of the demonstration, sprites only: the Board is not changed.
void title_place_pieces();
void title_box(int16_t row, int16_t col, int16_t height, int16_t width, const char* text);
