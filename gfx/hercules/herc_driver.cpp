// The Hercules drawing operations: the two-colour CGA routines on the four-bank page layout.
#include "gfx/cga/interleaved.h"
#include "gfx/hercules/herc_layout.h"
#include "gfx/hercules/hercules.h"

namespace {

CgaCombine herc_combine = cga_replace;

void herc_plot(int16_t row, int16_t col, int16_t colour, int16_t op) {
    herc_set_op(op);
    cga_plot<HercLayout, 1>(row, col, colour, herc_combine);
}

void herc_line(int16_t row0, int16_t col0, int16_t row1, int16_t col1, int16_t colour, int16_t op) {
    herc_set_op(op);
    cga_line<HercLayout, 1>(row0, col0, row1, col1, colour, herc_combine);
}

} // namespace

void herc_set_op(int16_t op) {
    herc_combine = cga_combine_for(op);
}

const GfxDriver herc_driver = {
    herc_plot, cga_get_pixel<HercLayout, 1>, cga_fill_rect<HercLayout, 1>,
    herc_line, cga_get_image<HercLayout>,    cga_put_image<HercLayout>,
};
