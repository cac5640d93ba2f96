// One pixel written in write mode 2, and one pixel read plane by plane.
#include "gfx/planar/planar.h"
#include "gfx/planar/planar_ops.h"

void ega_plot(int16_t row, int16_t col, int16_t colour, int16_t op) {
    uint16_t offset = ega_offset(row, col);
    ega_gc(GC_BIT_MASK, ega_bit(col));
    ega_gc(GC_MODE, GcMode::make(WRITE_MODE_2, READ_MODE_0));
    ega_gc(GC_ROTATE_FUNCTION, GcRotateFunction::for_op(op));
    pc_peek(EGA_SEGMENT, offset);
    pc_poke(EGA_SEGMENT, offset, static_cast<uint8_t>(colour));
    ega_reset_registers();
}

int16_t ega_get_pixel(int16_t row, int16_t col) {
    uint16_t offset = ega_offset(row, col);
    uint8_t bit = ega_bit(col);
    int16_t colour = 0;
    for (int16_t plane = 3; plane >= 0; plane--) {
        ega_gc(GC_READ_MAP, static_cast<uint8_t>(plane));
        colour = static_cast<int16_t>(colour << 1 | ((pc_peek(EGA_SEGMENT, offset) & bit) ? 1 : 0));
    }
    return colour;
}
