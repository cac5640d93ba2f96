// Every drawing call goes to the driver of the current mode; a mode without one draws nothing.
#include "gfx/cga/cga.h"
#include "gfx/driver.h"
#include "gfx/gfx.h"
#include "gfx/hercules/hercules.h"
#include "gfx/planar/planar.h"

namespace {

struct ModeDriver {
    VideoMode mode;
    const GfxDriver* driver;
};

// In the order the modes are searched. Modes whose driver is not built draw nothing.
const ModeDriver mode_drivers[] = {
    {MODE_HERCULES, &herc_driver},   {MODE_CGA4, &cga4_driver},  {MODE_CGA2, &cga2_driver},
    {MODE_EGA_MONO, &planar_driver}, {MODE_EGA, &planar_driver}, {MODE_VGA, &planar_driver},
};

const GfxDriver* current_driver() {
    for (const ModeDriver& entry : mode_drivers)
        if (entry.mode == video_mode) return entry.driver;
    return nullptr;
}

} // namespace

void gfx_plot(int16_t row, int16_t col, int16_t colour, int16_t op) {
    if (const GfxDriver* d = current_driver()) d->plot(row, col, colour, op);
}

int16_t gfx_get_pixel(int16_t row, int16_t col) {
    const GfxDriver* d = current_driver();
    return d ? d->get_pixel(row, col) : 0;
}

void gfx_fill_rect(int16_t row0, int16_t col0, int16_t row1, int16_t col1, int16_t colour,
                   int16_t op) {
    if (const GfxDriver* d = current_driver()) d->fill_rect(row0, col0, row1, col1, colour, op);
}

void gfx_line(int16_t row0, int16_t col0, int16_t row1, int16_t col1, int16_t colour, int16_t op) {
    if (const GfxDriver* d = current_driver()) d->line(row0, col0, row1, col1, colour, op);
}

void gfx_get_image(int16_t row, int16_t col, int16_t height, int16_t width, uint8_t* image) {
    if (const GfxDriver* d = current_driver()) d->get_image(row, col, height, width, image);
}

void gfx_put_image(int16_t row, int16_t col, int16_t height, int16_t width, const uint8_t* image) {
    if (const GfxDriver* d = current_driver()) d->put_image(row, col, height, width, image);
}
