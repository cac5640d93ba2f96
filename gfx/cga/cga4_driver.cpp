// The four-colour CGA driver of mode 4: 320 x 200, two bits per pixel. Its images are moved by
// the two-colour routines at twice the column and the width.
#include "gfx/cga/cga.h"
#include "gfx/cga/cga_layout.h"
#include "gfx/cga/interleaved.h"

namespace {

CgaCombine cga4_combine = cga_replace;

void cga4_set_op(int16_t op) {
    cga4_combine = cga_combine_for(op);
}

void cga4_plot(int16_t row, int16_t col, int16_t colour, int16_t op) {
    cga4_set_op(op);
    cga_plot<CgaLayout, 2>(row, col, colour, cga4_combine);
}

void cga4_line(int16_t row0, int16_t col0, int16_t row1, int16_t col1, int16_t colour, int16_t op) {
    cga4_set_op(op);
    cga_line<CgaLayout, 2>(row0, col0, row1, col1, colour, cga4_combine);
}

void cga4_get_image(int16_t row, int16_t col, int16_t height, int16_t width, uint8_t* image) {
    cga_get_image<CgaLayout>(row, static_cast<int16_t>(col * 2), height,
                             static_cast<int16_t>(width * 2), image);
}

void cga4_put_image(int16_t row, int16_t col, int16_t height, int16_t width, const uint8_t* image) {
    cga_put_image<CgaLayout>(row, static_cast<int16_t>(col * 2), height,
                             static_cast<int16_t>(width * 2), image);
}

} // namespace

const GfxDriver cga4_driver = {
    cga4_plot,
    cga_get_pixel<CgaLayout, 2>,
    cga_fill_rect<CgaLayout, 2>,
    cga4_line,
    cga4_get_image,
    cga4_put_image,
};
