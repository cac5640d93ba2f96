// The game's fonts: two bitmap fonts of the PC's character shapes and a stroke font.
#pragma once

#include <cstdint>

extern const uint8_t font_8x8[129 * 8];   // codes 0 to 128; 128 is "10" in one cell
extern const uint8_t font_8x14[128 * 14]; // codes 0 to 127; ink only on 24-27 and 32-127

// Stroke font on a 40-unit design grid. The commands of code c are the bytes from
// stroke_offsets[c] up to stroke_offsets[c + 1]; code 127 has none.
extern const uint16_t stroke_offsets[128];
// Each code's advance in design units.
extern const uint8_t stroke_advance[128];
// The commands of every code one after the other, and their count.
extern const uint8_t stroke_data[];
extern const uint16_t stroke_data_size;
