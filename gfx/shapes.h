// Rectangles, boxes, the screen clear, and ellipses traced by one midpoint rasteriser.
#pragma once

#include <cstdint>

using EllipseStep = void (*)(int16_t u, int16_t v, int16_t row, int16_t col, int16_t w1, int16_t w2,
                             int16_t w3, int16_t w4);

void gfx_rect(int16_t row0, int16_t col0, int16_t row1, int16_t col1, int16_t colour, int16_t op);
void gfx_box(int16_t row0, int16_t col0, int16_t row1, int16_t col1, int16_t frame_colour,
             int16_t frame_op, int16_t fill_colour, int16_t fill_op);
void gfx_clear(int16_t colour);
void gfx_trace_ellipse(int16_t row, int16_t col, int16_t width, int16_t height, EllipseStep step,
                       int16_t w1, int16_t w2, int16_t w3, int16_t w4);
// An outline alone; only the tests draw one, the game's ellipses are discs.
void gfx_ellipse(int16_t row, int16_t col, int16_t width, int16_t height, int16_t colour,
                 int16_t op);
void gfx_disc(int16_t row, int16_t col, int16_t width, int16_t height, int16_t edge_colour,
              int16_t edge_op, int16_t fill_colour, int16_t fill_op);
