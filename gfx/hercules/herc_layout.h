// A Hercules graphics page: row r in bank r mod 4 (banks 2000h apart) at (r div 4) x 90, in
// the segment of the draw page.
#pragma once

#include "gfx/hercules/hercules.h"

#include <cstdint>

struct HercLayout {
    static uint16_t segment() { return herc_draw_segment; }
    static uint16_t row_offset(int16_t row) {
        return static_cast<uint16_t>((row & 3) * 0x2000 + (row >> 2) * 90);
    }
    // Out of bank 3 the sum has its top bit set: back to bank 0, one row group on.
    static uint16_t down(uint16_t offset) {
        offset = static_cast<uint16_t>(offset + 0x2000);
        return offset & 0x8000 ? static_cast<uint16_t>(offset + 0x805A) : offset;
    }
    // Out of bank 0 the difference is negative: to bank 3, one row group back.
    static uint16_t up(uint16_t offset) {
        offset = static_cast<uint16_t>(offset - 0x2000);
        return offset & 0x8000 ? static_cast<uint16_t>(offset + 0x7FA6) : offset;
    }
};
