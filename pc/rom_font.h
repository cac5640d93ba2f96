// The adapters' character generator: the 256 shapes of the PC character set, in the 8 x 8 cell
// of the CGA and the 8 x 14 cell of the EGA and the monochrome cards. Byte r of a glyph is its
// pixel row r; bit 7 is the leftmost pixel.
#pragma once

#include <cstdint>

// Eight bytes a glyph, and fourteen.
extern const uint8_t rom_font_8x8[256 * 8];
extern const uint8_t rom_font_8x14[256 * 14];
