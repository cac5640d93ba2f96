// Blocks copied out of a wider plane into a packed one and back, a byte of eight pixels at a
// time: each byte spreads over two bytes of the other plane.
#include "gfx/image.h"

namespace {

uint8_t image_last_bits(int16_t width) {
    return static_cast<uint8_t>(0xFF << (7 - (width - 1) % 8));
}

} // namespace

void image_extract(const ImageBlock& block, uint8_t* destination, const uint8_t* source,
                   int16_t source_width) {
    const int16_t row = block.row, col = block.col, height = block.height, width = block.width;
    int16_t bytes = row_bytes(width);
    int16_t source_bytes = row_bytes(source_width);
    int16_t first = static_cast<int16_t>(col / 8);
    int16_t s = col & 7;
    // The byte after the source row is never read: those bits lie beyond the block anyway.
    int16_t inside = static_cast<int16_t>(source_bytes - first - 1);
    const uint8_t* from = source + row * source_bytes + first;
    for (int16_t r = 0; r < height; r++, from += source_bytes) {
        for (int16_t k = 0; k < bytes; k++) {
            unsigned pair = from[k] << 8 | (s && k < inside ? from[k + 1] : 0);
            *destination++ = static_cast<uint8_t>(pair >> (8 - s));
        }
    }
}

void image_insert(const ImageBlock& block, const uint8_t* source, uint8_t* destination,
                  int16_t destination_width) {
    const int16_t row = block.row, col = block.col, height = block.height, width = block.width;
    int16_t bytes = row_bytes(width);
    int16_t destination_bytes = row_bytes(destination_width);
    int16_t s = col & 7;
    // Masks of the pixels written, for a whole source byte and for the last one.
    auto whole = static_cast<uint16_t>(0xFF00 >> s);
    auto last = static_cast<uint16_t>(image_last_bits(width) << 8 >> s);
    uint8_t* to = destination + row * destination_bytes + col / 8;
    for (int16_t r = 0; r < height; r++, to += destination_bytes) {
        for (int16_t k = 0; k < bytes; k++) {
            uint16_t mask = k == bytes - 1 ? last : whole;
            auto data = static_cast<uint16_t>((source[k] << 8 >> s) & mask);
            to[k] = static_cast<uint8_t>((to[k] & ~(mask >> 8)) | data >> 8);
            if (mask & 0xFF) to[k + 1] = static_cast<uint8_t>((to[k + 1] & ~mask) | (data & 0xFF));
        }
        source += bytes;
    }
}

void image_overlay(const ImageBlock& block, const uint8_t* mask, const uint8_t* data,
                   uint8_t* destination, int16_t destination_width) {
    const int16_t row = block.row, col = block.col, height = block.height, width = block.width;
    int16_t bytes = row_bytes(width);
    int16_t destination_bytes = row_bytes(destination_width);
    int16_t s = col & 7;
    auto whole = static_cast<uint16_t>(0xFF00 >> s);
    auto last = static_cast<uint16_t>(image_last_bits(width) << 8 >> s);
    uint8_t* to = destination + row * destination_bytes + col / 8;
    for (int16_t r = 0; r < height; r++, to += destination_bytes) {
        for (int16_t k = 0; k < bytes; k++) {
            uint16_t block = k == bytes - 1 ? last : whole;
            // Ones outside the block's pixels in the mask, zeros in the data.
            auto keep = static_cast<uint16_t>((mask[k] << 8 >> s) | ~block);
            auto set = static_cast<uint16_t>((data[k] << 8 >> s) & block);
            to[k] = static_cast<uint8_t>((to[k] & keep >> 8) | set >> 8);
            if (block & 0xFF) to[k + 1] = static_cast<uint8_t>((to[k + 1] & keep) | set);
        }
        mask += bytes;
        data += bytes;
    }
}
