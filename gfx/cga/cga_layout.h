// CGA video memory at B800h: even rows in the bank at 0000h, odd rows in the bank at 2000h,
// 80 bytes a row.
#pragma once

#include <cstdint>

struct CgaLayout {
    static uint16_t segment() { return 0xB800; }
    static uint16_t row_offset(int16_t row) {
        return static_cast<uint16_t>((row & 1) * 0x2000 + (row >> 1) * 80);
    }
    static uint16_t down(uint16_t offset) {
        return static_cast<uint16_t>(offset & 0x2000 ? offset - 0x1FB0 : offset + 0x2000);
    }
    static uint16_t up(uint16_t offset) {
        return static_cast<uint16_t>(offset & 0x2000 ? offset - 0x2000 : offset + 0x1FB0);
    }
};
