// Memory images (PlaneImage: headerless planes of rows of row_bytes(width) bytes, bit 7 the
// leftmost pixel, the most significant colour bit's plane first) and the operations on them.
#pragma once

#include "gfx/shapes.h"

#include <cstdint>

using PlaneImage = uint8_t*;

inline int16_t row_bytes(int16_t width) {
    return static_cast<int16_t>((width - 1) / 8 + 1);
}

// A block of height x width pixels whose top left corner is at (row, col) of a wider plane.
struct ImageBlock {
    int16_t row, col, height, width;
};

void image_extract(const ImageBlock& block, uint8_t* destination, const uint8_t* source,
                   int16_t source_width);
void image_insert(const ImageBlock& block, const uint8_t* source, uint8_t* destination,
                  int16_t destination_width);
void image_overlay(const ImageBlock& block, const uint8_t* mask, const uint8_t* data,
                   uint8_t* destination, int16_t destination_width);
void image_composite(uint8_t* destination, const uint8_t* source, const uint8_t* mask,
                     const uint8_t* data, int16_t plane_bytes, int16_t planes);
// A memory image by its planes and its size.
struct PlaneImageSize {
    PlaneImage planes;
    int16_t width, height, plane_count;
};
// A disc of `disc` (its centre and size in the image) with its edge and its inside in these
// colours, drawn into every plane of `image`.
void image_disc(const GfxEllipse& disc, int16_t edge_colour, int16_t fill_colour,
                const PlaneImageSize& image);
void image_plane_plot(int16_t row, int16_t col, int16_t width, uint8_t* plane, int16_t value);
void image_plane_span(int16_t row, int16_t col, int16_t width, uint8_t* plane, int16_t value,
                      int16_t length);
