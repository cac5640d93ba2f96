// The exit screen as the program stores it, packed, and its unpacking into cells.
#pragma once

#include <cstdint>

constexpr int16_t SCREEN_CELLS = 2000;

// A cell as the adapter holds it: the character in the low byte, the attribute in the high.
using TextCell = uint16_t;

// The attributes first, as (count, attribute) runs over all the cells; then the characters:
// a byte stands for itself, except these codes.
enum : uint8_t {
    PACK_ROW_END = 0x00, // blanks to the end of the row
    PACK_BLANKS = 0x01,  // then n: n blanks
    PACK_RUN = 0x02,     // then n and c: n times c
    PACK_LITERAL = 0x03, // then c: c itself
};

// The exit screen so packed, and its size in bytes (which only the tests read).
extern const uint8_t exit_screen_packed[];
extern const uint16_t exit_screen_packed_size;

// Set by the text set-up when the screen is monochrome.
extern int16_t text_monochrome;

// The cells of a packed screen, in order; the tests unpack screens with it too.
void packed_screen_unpack(const uint8_t* packed, TextCell* cells);
// The exit screen unpacked onto the whole text screen.
void packed_screen_show();
