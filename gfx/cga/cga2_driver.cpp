// The two-colour CGA driver of mode 6: 640 x 200, one bit per pixel.
#include "gfx/cga/cga.h"
#include "gfx/cga/cga_layout.h"
#include "gfx/cga/interleaved.h"

namespace {

CgaCombine cga2_combine = cga_replace;

void cga2_plot(int16_t row, int16_t col, int16_t colour, int16_t op) {
    cga2_set_op(op);
    cga_plot<CgaLayout, 1>(row, col, colour, cga2_combine);
}

void cga2_line(int16_t row0, int16_t col0, int16_t row1, int16_t col1, int16_t colour, int16_t op) {
    cga2_set_op(op);
    cga_line<CgaLayout, 1>(row0, col0, row1, col1, colour, cga2_combine);
}

} // namespace

void cga2_set_op(int16_t op) {
    cga2_combine = cga_combine_for(op);
}

const GfxDriver cga2_driver = {
    cga2_plot, cga_get_pixel<CgaLayout, 1>, cga_fill_rect<CgaLayout, 1>,
    cga2_line, cga_get_image<CgaLayout>,    cga_put_image<CgaLayout>,
};
