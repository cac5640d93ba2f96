// The planar driver's operations as the drawing dispatch sees them.
#include "gfx/planar/planar.h"
#include "gfx/planar/planar_ops.h"

const GfxDriver planar_driver = {
    ega_plot, ega_get_pixel, ega_fill_rect, ega_line, ega_get_image, ega_put_image,
};
