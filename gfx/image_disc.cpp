// A filled ellipse drawn into every plane of a memory image by the shapes' rasteriser.
#include "gfx/image.h"
#include "gfx/shapes.h"

namespace {

// The image being drawn into while image_disc runs.
uint8_t* disc_image;
int16_t disc_planes, disc_plane_size, disc_image_width;

void image_disc_span(int16_t row, int16_t col, int16_t width, int16_t colour, int16_t length) {
    for (int16_t p = 0; p < disc_planes; p++)
        image_plane_span(row, col, width, disc_image + p * disc_plane_size,
                         (colour >> (disc_planes - 1 - p)) & 1, length);
}

void image_disc_plot(int16_t row, int16_t col, int16_t width, int16_t colour) {
    for (int16_t p = 0; p < disc_planes; p++)
        image_plane_plot(row, col, width, disc_image + p * disc_plane_size,
                         (colour >> (disc_planes - 1 - p)) & 1);
}

// The paint's edge and fill colours are the image's; its operations are unused.
void image_disc_step(int16_t dr, int16_t dc, const GfxEllipse& e, const GfxPaint& paint) {
    const int16_t cr = e.row, cc = e.col, width = disc_image_width;
    const int16_t edge = paint.edge_colour, fill = paint.fill_colour;
    if (2 * dc > 1) {
        auto length = static_cast<int16_t>(2 * dc - 1);
        auto left = static_cast<int16_t>(cc - dc + 1);
        image_disc_span(static_cast<int16_t>(cr + dr), left, width, fill, length);
        image_disc_span(static_cast<int16_t>(cr - dr), left, width, fill, length);
    }
    image_disc_plot(static_cast<int16_t>(cr + dr), static_cast<int16_t>(cc - dc), width, edge);
    image_disc_plot(static_cast<int16_t>(cr + dr), static_cast<int16_t>(cc + dc), width, edge);
    image_disc_plot(static_cast<int16_t>(cr - dr), static_cast<int16_t>(cc - dc), width, edge);
    image_disc_plot(static_cast<int16_t>(cr - dr), static_cast<int16_t>(cc + dc), width, edge);
}

} // namespace

void image_disc(const GfxEllipse& disc, int16_t edge_colour, int16_t fill_colour,
                const PlaneImageSize& image) {
    disc_image = image.planes;
    disc_planes = image.plane_count;
    disc_image_width = image.width;
    disc_plane_size = static_cast<int16_t>(row_bytes(image.width) * image.height);
    gfx_trace_ellipse(disc, image_disc_step, {edge_colour, 0, fill_colour, 0});
}
