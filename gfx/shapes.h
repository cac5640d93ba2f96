// Rectangles, boxes, the screen clear, and ellipses traced by one midpoint rasteriser.
#pragma once

#include <cstdint>

// An ellipse by its centre and its size in pixels.
struct GfxEllipse {
    int16_t row, col, width, height;
};

// The colours of a shape's edge (a box's frame) and of its inside, each with its drawing
// operation.
struct GfxPaint {
    int16_t edge_colour, edge_op, fill_colour, fill_op;
};

// One point of the quarter ellipse that the rasteriser traces, u rows and v columns from the
// centre; the step draws it mirrored into the other three quarters.
using EllipseStep = void (*)(int16_t u, int16_t v, const GfxEllipse& ellipse,
                             const GfxPaint& paint);

void gfx_rect(int16_t row0, int16_t col0, int16_t row1, int16_t col1, int16_t colour, int16_t op);
void gfx_box(int16_t row0, int16_t col0, int16_t row1, int16_t col1, const GfxPaint& paint);
void gfx_clear(int16_t colour);
void gfx_trace_ellipse(const GfxEllipse& ellipse, EllipseStep step, const GfxPaint& paint);
// An outline alone, in the edge's colour; only the tests draw one, the game's ellipses are discs.
void gfx_ellipse(const GfxEllipse& ellipse, int16_t colour, int16_t op);
void gfx_disc(const GfxEllipse& ellipse, const GfxPaint& paint);
