// Horizontal runs a byte of eight pixels at a time, and the filled rectangle built from them.
#include "gfx/planar/planar.h"
#include "gfx/planar/planar_ops.h"

#include <utility>

EgaSpan ega_span_setup(int16_t c0, int16_t c1) {
    EgaSpan span;
    span.first_mask = static_cast<uint8_t>(0xFF >> (c0 & 7));
    span.last_mask = static_cast<uint8_t>(0xFF << (7 - (c1 & 7)));
    span.bytes = static_cast<int16_t>(c1 / 8 - c0 / 8);
    span.aligned = (c0 & 7) == 0;
    return span;
}

void ega_span(const EgaSpan& span, uint16_t offset) {
    if (span.aligned) {
        ega_gc(GC_BIT_MASK, 0xFF);
        for (int16_t i = 0; i < span.bytes; i++)
            ega_touch(offset++);
        ega_touch_masked(offset, span.last_mask);
    } else if (span.bytes == 0) {
        ega_touch_masked(offset, span.first_mask & span.last_mask);
    } else {
        ega_touch_masked(offset++, span.first_mask);
        ega_gc(GC_BIT_MASK, 0xFF);
        for (int16_t i = 1; i < span.bytes; i++)
            ega_touch(offset++);
        ega_touch_masked(offset, span.last_mask);
    }
}

void ega_fill_rect(int16_t row0, int16_t col0, int16_t row1, int16_t col1, int16_t colour,
                   int16_t op) {
    if (col1 < col0) std::swap(col0, col1);
    if (row1 < row0) std::swap(row0, row1);
    ega_solid_setup(colour, op);
    EgaSpan span = ega_span_setup(col0, col1);
    uint16_t offset = ega_offset(row0, col0);
    for (int16_t row = row0; row <= row1; row++, offset += EGA_ROW_BYTES)
        ega_span(span, offset);
    ega_reset_registers();
}
