// The Graphics Controller state that every planar operation starts from and returns to.
#include "gfx/planar/planar.h"
#include "gfx/planar/planar_ops.h"

void ega_reset_registers() {
    for (uint8_t index = GC_SET_RESET; index <= GC_MODE; index++)
        ega_gc(index, 0);
    ega_gc(GC_COLOUR_DONT_CARE, 0x0F);
    ega_gc(GC_BIT_MASK, 0xFF);
}

void ega_solid_setup(int16_t colour, int16_t op) {
    ega_gc(GC_SET_RESET, static_cast<uint8_t>(colour));
    ega_gc(GC_ENABLE_SET_RESET, 0x0F);
    ega_gc(GC_ROTATE_FUNCTION, GcRotateFunction::for_op(op));
}
