// Memory images (PlaneImage: headerless planes of rows of row_bytes(width) bytes, bit 7 the
// leftmost pixel, the most significant colour bit's plane first) and the operations on them.
#pragma once

#include <cstdint>

using PlaneImage = uint8_t*;

inline int16_t row_bytes(int16_t width) {
    return static_cast<int16_t>((width - 1) / 8 + 1);
}

void image_extract(int16_t row, int16_t col, int16_t height, int16_t width, uint8_t* destination,
                   const uint8_t* source, int16_t source_width);
void image_insert(int16_t row, int16_t col, int16_t height, int16_t width, const uint8_t* source,
                  uint8_t* destination, int16_t destination_width);
void image_overlay(int16_t row, int16_t col, int16_t height, int16_t width, const uint8_t* mask,
                   const uint8_t* data, uint8_t* destination, int16_t destination_width);
void image_composite(uint8_t* destination, const uint8_t* source, const uint8_t* mask,
                     const uint8_t* data, int16_t plane_bytes, int16_t planes);
void image_disc(int16_t centre_row, int16_t centre_col, int16_t disc_width, int16_t disc_height,
                int16_t edge_colour, int16_t fill_colour, int16_t image_width, int16_t image_height,
                uint8_t* image, int16_t planes);
void image_plane_plot(int16_t row, int16_t col, int16_t width, uint8_t* plane, int16_t value);
void image_plane_span(int16_t row, int16_t col, int16_t width, uint8_t* plane, int16_t value,
                      int16_t length);
