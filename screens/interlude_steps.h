// The parts of the interlude: its three texts, its big lines and its picture.
#pragma once

#include <cstdint>

// For the 80 x 25 grid; the second is laid out from column 37, beside the picture, each of its
// lines beginning with a blank.
extern const char* const interlude_texts[3];
// The line that ends each of the first two texts, [screen][mouse_present].
extern const char* const interlude_go_on[2][2];

// The text in the stroke font, stretched from col to right, in a band of height rows.
void interlude_big_line(int16_t row, int16_t col, int16_t height, int16_t right, const char* text);
// The picture down the left of the screen with its caption under it.
void interlude_picture();
