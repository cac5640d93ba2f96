// Rectangle outlines, framed boxes and the screen clear.
#include "gfx/gfx.h"
#include "gfx/shapes.h"

#include <utility>

void gfx_rect(int16_t row0, int16_t col0, int16_t row1, int16_t col1, int16_t colour, int16_t op) {
    gfx_line(row0, col0, row0, col1, colour, op);
    gfx_line(row0, col1, row1, col1, colour, op);
    gfx_line(row1, col1, row1, col0, colour, op);
    gfx_line(row1, col0, row0, col0, colour, op);
}

void gfx_box(int16_t row0, int16_t col0, int16_t row1, int16_t col1, const GfxPaint& paint) {
    if (row1 < row0) std::swap(row0, row1);
    if (col1 < col0) std::swap(col0, col1);
    gfx_rect(row0, col0, row1, col1, paint.edge_colour, paint.edge_op);
    gfx_fill_rect(static_cast<int16_t>(row0 + 1), static_cast<int16_t>(col0 + 1),
                  static_cast<int16_t>(row1 - 1), static_cast<int16_t>(col1 - 1), paint.fill_colour,
                  paint.fill_op);
}

void gfx_clear(int16_t colour) {
    gfx_fill_rect(0, 0, static_cast<int16_t>(screen_height - 1),
                  static_cast<int16_t>(screen_width - 1), colour, OP_REPLACE);
}
