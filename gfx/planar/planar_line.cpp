// Bresenham lines. Lines along the rows gather the pixels that share a byte into one Bit Mask
// and write that byte once; steep lines write each pixel with its own mask.
#include "gfx/planar/planar.h"
#include "gfx/planar/planar_ops.h"

#include <cstdlib>
#include <utility>

namespace {

void ega_vertical(int16_t row0, int16_t row1, int16_t col) {
    if (row1 < row0) std::swap(row0, row1);
    uint16_t offset = ega_offset(row0, col);
    ega_gc(GC_BIT_MASK, ega_bit(col));
    for (int16_t count = static_cast<int16_t>(row1 - row0 + 1); count > 0; count--) {
        ega_touch(offset);
        offset += EGA_ROW_BYTES;
    }
}

void ega_x_major(uint16_t offset, uint8_t bit, int16_t row_step, int16_t dmajor, int16_t dminor) {
    int16_t e = static_cast<int16_t>(2 * dminor - dmajor);
    uint8_t gathered = 0;
    for (int16_t count = static_cast<int16_t>(dmajor + 1); count > 0; count--) {
        gathered |= bit;
        bit >>= 1;
        bool row_changes = e >= 0;
        e = static_cast<int16_t>(row_changes ? e + 2 * (dminor - dmajor) : e + 2 * dminor);
        if (bit == 0 || row_changes || count == 1) {
            ega_touch_masked(offset, gathered);
            gathered = 0;
        }
        if (bit == 0) {
            bit = 0x80;
            offset++;
        }
        if (row_changes) offset = static_cast<uint16_t>(offset + row_step);
    }
}

void ega_y_major(uint16_t offset, uint8_t bit, int16_t row_step, int16_t dmajor, int16_t dminor) {
    int16_t e = static_cast<int16_t>(2 * dminor - dmajor);
    for (int16_t count = static_cast<int16_t>(dmajor + 1); count > 0; count--) {
        ega_touch_masked(offset, bit);
        offset = static_cast<uint16_t>(offset + row_step);
        if (e < 0) {
            e = static_cast<int16_t>(e + 2 * dminor);
        } else {
            e = static_cast<int16_t>(e + 2 * (dminor - dmajor));
            bit >>= 1;
            if (bit == 0) {
                bit = 0x80;
                offset++;
            }
        }
    }
}

} // namespace

void ega_line(int16_t row0, int16_t col0, int16_t row1, int16_t col1, int16_t colour, int16_t op) {
    ega_solid_setup(colour, op);
    if (col0 == col1) {
        ega_vertical(row0, row1, col0);
    } else {
        if (col1 < col0) {
            std::swap(row0, row1);
            std::swap(col0, col1);
        }
        if (row0 == row1) {
            ega_span(ega_span_setup(col0, col1), ega_offset(row0, col0));
        } else {
            int16_t row_step = row1 > row0 ? EGA_ROW_BYTES : -EGA_ROW_BYTES;
            auto dcol = static_cast<int16_t>(col1 - col0);
            auto drow = static_cast<int16_t>(std::abs(row1 - row0));
            if (drow <= dcol)
                ega_x_major(ega_offset(row0, col0), ega_bit(col0), row_step, dcol, drow);
            else
                ega_y_major(ega_offset(row0, col0), ega_bit(col0), row_step, drow, dcol);
        }
    }
    ega_reset_registers();
}
