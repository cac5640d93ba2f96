// Screen blocks to and from four-plane images, at any column: each image byte spans two screen
// bytes, and the Bit Mask keeps the pixels beside the block.
#include "gfx/image.h"
#include "gfx/planar/planar.h"
#include "gfx/planar/planar_ops.h"

namespace {

// The valid bits of a row's last image byte.
uint8_t ega_last_bits(int16_t width) {
    return static_cast<uint8_t>(0xFF << (7 - (width - 1) % 8));
}

// Screen byte k of a row (0 to image bytes) of the image row shifted right by s, with b the
// image row's bytes (or their valid bits) and n their count.
uint8_t ega_shifted(const uint8_t* b, int16_t n, int16_t k, int16_t s) {
    unsigned before = k > 0 ? b[k - 1] : 0;
    unsigned here = k < n ? b[k] : 0;
    return static_cast<uint8_t>((before << (8 - s)) | (here >> s));
}

} // namespace

void ega_get_image(int16_t row, int16_t col, int16_t height, int16_t width, uint8_t* image) {
    ega_gc(GC_MODE, GcMode::make(WRITE_MODE_0, READ_MODE_0));
    int16_t bytes = row_bytes(width);
    uint8_t last = ega_last_bits(width);
    int16_t s = col & 7;
    for (int16_t plane = 3; plane >= 0; plane--) {
        ega_gc(GC_READ_MAP, static_cast<uint8_t>(plane));
        uint16_t offset = ega_offset(row, col);
        for (int16_t r = 0; r < height; r++, offset += EGA_ROW_BYTES) {
            if (s == 0 && width == 8) {
                *image++ = pc_peek(EGA_SEGMENT, offset);
                continue;
            }
            uint8_t next = pc_peek(EGA_SEGMENT, offset);
            for (int16_t k = 0; k < bytes; k++) {
                unsigned here = next;
                next = pc_peek(EGA_SEGMENT, static_cast<uint16_t>(offset + k + 1));
                *image++ = static_cast<uint8_t>(here << s | next >> (8 - s));
            }
            image[-1] &= last;
        }
    }
    ega_gc(GC_READ_MAP, 0);
}

void ega_put_image(int16_t row, int16_t col, int16_t height, int16_t width, const uint8_t* image) {
    ega_gc(GC_ROTATE_FUNCTION, GcRotateFunction::make(0, FUNCTION_REPLACE));
    ega_gc(GC_MODE, GcMode::make(WRITE_MODE_0, READ_MODE_1));
    ega_gc(GC_COLOUR_DONT_CARE, 0x00);
    ega_gc(GC_BIT_MASK, 0xFF);
    int16_t bytes = row_bytes(width);
    int16_t s = col & 7;
    bool aligned = s == 0 && width % 8 == 0;
    // The screen bytes' masks: the row's valid bits shifted like its data.
    uint8_t last = ega_last_bits(width);
    auto valid = [&](int16_t k) -> unsigned {
        return k < bytes - 1 ? 0xFF : k == bytes - 1 ? last : 0;
    };
    uint8_t masks[EGA_ROW_BYTES + 2];
    for (int16_t k = 0; k <= bytes; k++)
        masks[k] = static_cast<uint8_t>((k > 0 ? valid(k - 1) << (8 - s) : 0) | valid(k) >> s);
    uint8_t bit_mask = 0xFF;
    for (int16_t plane = 3; plane >= 0; plane--) {
        ega_map_mask(static_cast<uint8_t>(1 << plane));
        uint16_t offset = ega_offset(row, col);
        for (int16_t r = 0; r < height; r++, offset += EGA_ROW_BYTES, image += bytes) {
            if (aligned) {
                for (int16_t k = 0; k < bytes; k++)
                    pc_poke(EGA_SEGMENT, static_cast<uint16_t>(offset + k), image[k]);
                continue;
            }
            for (int16_t k = 0; k <= bytes; k++) {
                auto at = static_cast<uint16_t>(offset + k);
                if (masks[k] != bit_mask) ega_gc(GC_BIT_MASK, bit_mask = masks[k]);
                uint8_t read = pc_peek(EGA_SEGMENT, at);
                pc_poke(EGA_SEGMENT, at, read & ega_shifted(image, bytes, k, s));
            }
        }
    }
    ega_map_mask(0x0F);
    ega_reset_registers();
}
