// Single pixels and runs set or cleared bit by bit in one plane; used only to build images.
#include "gfx/image.h"

void image_plane_plot(int16_t row, int16_t col, int16_t width, uint8_t* plane, int16_t value) {
    uint8_t& byte = plane[row * row_bytes(width) + col / 8];
    auto bit = static_cast<uint8_t>(0x80 >> (col & 7));
    if (value & 0xFF)
        byte |= bit;
    else
        byte &= static_cast<uint8_t>(~bit);
}

void image_plane_span(int16_t row, int16_t col, int16_t width, uint8_t* plane, int16_t value,
                      int16_t length) {
    uint8_t* byte = plane + row * row_bytes(width) + col / 8;
    auto bit = static_cast<uint8_t>(0x80 >> (col & 7));
    for (; length > 0; length--) {
        if (value & 0xFF)
            *byte |= bit;
        else
            *byte &= static_cast<uint8_t>(~bit);
        bit >>= 1;
        if (bit == 0) {
            bit = 0x80;
            byte++;
        }
    }
}
