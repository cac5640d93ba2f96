// One midpoint rasteriser for a quarter ellipse, in 32-bit arithmetic (16 bits overflow for
// radii of a few dozen pixels), and the outlines and discs built on it.
#include "gfx/gfx.h"
#include "gfx/shapes.h"

namespace {

// The row and column offsets of the last band a disc began; the row is -1 before its first.
int16_t disc_last_row = -1, disc_last_col = -1;

// Products keep their low 32 bits.
int32_t mul(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}

void gfx_ellipse_points(int16_t u, int16_t v, const GfxEllipse& e, const GfxPaint& paint) {
    if (v < 0) return;
    const int16_t colour = paint.edge_colour, op = paint.edge_op;
    gfx_plot(static_cast<int16_t>(e.row + u), static_cast<int16_t>(e.col - v), colour, op);
    gfx_plot(static_cast<int16_t>(e.row + u), static_cast<int16_t>(e.col + v), colour, op);
    gfx_plot(static_cast<int16_t>(e.row - u), static_cast<int16_t>(e.col - v), colour, op);
    gfx_plot(static_cast<int16_t>(e.row - u), static_cast<int16_t>(e.col + v), colour, op);
}

// Edge and inside in different colours: each step draws its four edge points and the inside
// line between them, so later steps of a row put their edge points over its inside line.
void gfx_disc_rows(int16_t u, int16_t v, const GfxEllipse& e, const GfxPaint& paint) {
    if (v < 0) return;
    gfx_ellipse_points(u, v, e, paint);
    if (2 * v > 1) {
        auto left = static_cast<int16_t>(e.col - v + 1),
             right = static_cast<int16_t>(e.col + v - 1);
        auto below = static_cast<int16_t>(e.row + u), above = static_cast<int16_t>(e.row - u);
        gfx_line(below, left, below, right, paint.fill_colour, paint.fill_op);
        gfx_line(above, left, above, right, paint.fill_colour, paint.fill_op);
    }
}

// One colour: the steps merge into bands of rows, each as wide as its first row.
void gfx_disc_spans(int16_t u, int16_t v, const GfxEllipse& e, const GfxPaint& paint) {
    if (v == disc_last_col || u == disc_last_row) return;
    if (disc_last_row >= 0) {
        auto left = static_cast<int16_t>(e.col - disc_last_col);
        auto right = static_cast<int16_t>(e.col + disc_last_col);
        gfx_fill_rect(static_cast<int16_t>(e.row + disc_last_row), left,
                      static_cast<int16_t>(e.row + u - 1), right, paint.fill_colour, paint.fill_op);
        gfx_fill_rect(static_cast<int16_t>(e.row - disc_last_row), left,
                      static_cast<int16_t>(e.row - u + 1), right, paint.fill_colour, paint.fill_op);
    }
    disc_last_col = v;
    disc_last_row = u;
}

} // namespace

void gfx_trace_ellipse(const GfxEllipse& ellipse, EllipseStep step, const GfxPaint& paint) {
    int32_t a = ellipse.width >> 1, b = ellipse.height >> 1;
    int32_t a2 = mul(a, a), b2 = mul(b, b);
    int32_t u = 0, v = a;
    int32_t dx = 0, dy = mul(2 * b2, a);
    int32_t d = (b2 >> 2) + a2 - mul(b2, a);
    while (dx < dy) {
        step(static_cast<int16_t>(u), static_cast<int16_t>(v), ellipse, paint);
        if (d > 0) {
            v--;
            dy -= 2 * b2;
            d -= dy;
        }
        u++;
        dx += 2 * a2;
        d += a2 + dx;
    }
    d += (3 * ((b2 - a2) >> 1) - (dx + dy)) >> 1;
    while (v >= 0) {
        step(static_cast<int16_t>(u), static_cast<int16_t>(v), ellipse, paint);
        if (d < 0) {
            u++;
            dx += 2 * a2;
            d += dx;
        }
        v--;
        dy -= 2 * b2;
        d += b2 - dy;
    }
}

void gfx_ellipse(const GfxEllipse& ellipse, int16_t colour, int16_t op) {
    gfx_trace_ellipse(ellipse, gfx_ellipse_points, {colour, op, colour, op});
}

void gfx_disc(const GfxEllipse& ellipse, const GfxPaint& paint) {
    if (paint.fill_colour == paint.edge_colour && paint.fill_op == paint.edge_op) {
        disc_last_row = -1;
        gfx_trace_ellipse(ellipse, gfx_disc_spans, paint);
        gfx_disc_spans(static_cast<int16_t>((ellipse.height >> 1) + 1), 0, ellipse, paint);
    } else {
        gfx_trace_ellipse(ellipse, gfx_disc_rows, paint);
    }
}
