// One-plane bitmaps painted through the Bit Mask: Set/Reset gives the 1-bits the colour and the
// latches give the 0-bits back their own pixels.
#include "gfx/image.h"
#include "gfx/planar/planar.h"
#include "gfx/planar/planar_ops.h"

void ega_paint_bitmap(int16_t row, int16_t col, int16_t height, int16_t width, int16_t colour,
                      int16_t op, const uint8_t* bitmap) {
    (void)op;
    ega_gc(GC_ROTATE_FUNCTION, GcRotateFunction::make(0, FUNCTION_REPLACE));
    ega_gc(GC_MODE, GcMode::make(WRITE_MODE_0, READ_MODE_1));
    ega_gc(GC_COLOUR_DONT_CARE, 0x00);
    ega_gc(GC_ENABLE_SET_RESET, 0xFF);
    ega_gc(GC_SET_RESET, static_cast<uint8_t>(colour));
    pc_outb(EGA_GC_INDEX, GC_BIT_MASK);
    int16_t bytes = row_bytes(width);
    int16_t s = col & 7;
    uint16_t offset = ega_offset(row, col);
    if (s == 0 && width % 8 == 0) {
        for (int16_t r = 0; r < height; r++, offset += EGA_ROW_BYTES) {
            for (int16_t k = 0; k < bytes; k++) {
                pc_outb(EGA_GC_DATA, *bitmap++);
                ega_touch(static_cast<uint16_t>(offset + k));
            }
        }
    } else {
        auto last = static_cast<uint8_t>(0xFF << (7 - (width - 1) % 8));
        for (int16_t r = 0; r < height; r++, offset += EGA_ROW_BYTES, bitmap += bytes) {
            unsigned before = 0;
            for (int16_t k = 0; k <= bytes; k++) {
                unsigned here = k < bytes ? bitmap[k] & (k == bytes - 1 ? last : 0xFF) : 0;
                pc_outb(EGA_GC_DATA, static_cast<uint8_t>(before << (8 - s) | here >> s));
                ega_touch(static_cast<uint16_t>(offset + k));
                before = here;
            }
        }
    }
    ega_reset_registers();
}
