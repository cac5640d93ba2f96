// The planar driver's own helpers: register writes, addressing and the operations that the
// driver table hands out.
#pragma once

#include "pc/ega_registers.h"
#include "pc/pc.h"

#include <cstdint>

enum : uint16_t { EGA_SEGMENT = 0xA000, EGA_ROW_BYTES = 80 };

// Graphics Controller and Sequencer registers, index and value in one 16-bit write.
inline void ega_gc(uint8_t index, uint8_t value) {
    pc_outw(EGA_GC_INDEX, static_cast<uint16_t>(index | value << 8));
}
inline void ega_map_mask(uint8_t planes) {
    pc_outw(EGA_SEQ_INDEX, static_cast<uint16_t>(SEQ_MAP_MASK | planes << 8));
}

inline uint16_t ega_offset(int16_t row, int16_t col) {
    return static_cast<uint16_t>(row * EGA_ROW_BYTES + col / 8);
}
inline uint8_t ega_bit(int16_t col) {
    return static_cast<uint8_t>(0x80 >> (col & 7));
}

// One byte changed through the Bit Mask already set: the read loads the latches.
inline void ega_touch(uint16_t offset) {
    pc_poke(EGA_SEGMENT, offset, pc_peek(EGA_SEGMENT, offset));
}
inline void ega_touch_masked(uint16_t offset, uint8_t mask) {
    ega_gc(GC_BIT_MASK, mask);
    ega_touch(offset);
}

// Set/Reset takes the colour, every plane from Set/Reset, the op as the function.
void ega_solid_setup(int16_t colour, int16_t op);

// A horizontal run from c0 to c1 (c0 <= c1): its masks and byte count, worked out once.
struct EgaSpan {
    uint8_t first_mask, last_mask;
    int16_t bytes; // c1 / 8 - c0 / 8
    bool aligned;  // c0 starts its byte
};
EgaSpan ega_span_setup(int16_t c0, int16_t c1);
void ega_span(const EgaSpan& span, uint16_t offset);

void ega_plot(int16_t row, int16_t col, int16_t colour, int16_t op);
int16_t ega_get_pixel(int16_t row, int16_t col);
void ega_fill_rect(int16_t row0, int16_t col0, int16_t row1, int16_t col1, int16_t colour,
                   int16_t op);
void ega_line(int16_t row0, int16_t col0, int16_t row1, int16_t col1, int16_t colour, int16_t op);
void ega_get_image(int16_t row, int16_t col, int16_t height, int16_t width, uint8_t* image);
void ega_put_image(int16_t row, int16_t col, int16_t height, int16_t width, const uint8_t* image);
