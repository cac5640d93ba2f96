#include "input/pointer.h"

#include "gfx/gfx.h"
#include "gfx/image.h"
#include "gfx/mem_alloc.h"
#include "gfx/planar/planar.h"

namespace {

// An arrow pointing up and to the left with a tail down to the right; the outline and the
// inside never share a pixel. Two bytes a row, the sixteenth pixel always 0.
const uint8_t arrow_outline[ARROW_PLANE_BYTES] = {
    0x80, 0x00, 0xC0, 0x00, 0xA0, 0x00, 0x90, 0x00, 0x88, 0x00, 0x84, 0x00, 0x82, 0x00, 0x81, 0x00,
    0x80, 0x80, 0x80, 0x40, 0x80, 0x20, 0x80, 0x10, 0x80, 0x08, 0x80, 0xFC, 0x80, 0x80, 0x80, 0x80,
    0x8C, 0x40, 0x94, 0x40, 0xA2, 0x20, 0xC2, 0x20, 0x81, 0x10, 0x01, 0x10, 0x00, 0xA0, 0x00, 0xC0,
};
const uint8_t arrow_inside[ARROW_PLANE_BYTES] = {
    0x00, 0x00, 0x00, 0x00, 0x40, 0x00, 0x60, 0x00, 0x70, 0x00, 0x78, 0x00, 0x7C, 0x00, 0x7E, 0x00,
    0x7F, 0x00, 0x7F, 0x80, 0x7F, 0xC0, 0x7F, 0xE0, 0x7F, 0xF0, 0x7F, 0x00, 0x7F, 0x00, 0x7F, 0x00,
    0x73, 0x80, 0x63, 0x80, 0x41, 0xC0, 0x01, 0xC0, 0x00, 0xE0, 0x00, 0xE0, 0x00, 0x40, 0x00, 0x00,
};

// The screen under the arrow, and the arrow composited over it; allocated on its first
// selection.
PlaneImage arrow_save_under = nullptr;
PlaneImage arrow_composite = nullptr;

void pointer_draw_cross() {
    int16_t h = pointer_height, w = pointer_width;
    gfx_line(static_cast<int16_t>(pointer_row - h), static_cast<int16_t>(pointer_col - w),
             static_cast<int16_t>(pointer_row + h), static_cast<int16_t>(pointer_col + w),
             pointer_colour, OP_XOR);
    gfx_line(static_cast<int16_t>(pointer_row + h), static_cast<int16_t>(pointer_col - w),
             static_cast<int16_t>(pointer_row - h), static_cast<int16_t>(pointer_col + w),
             pointer_colour, OP_XOR);
}

void pointer_draw_arrow() {
    gfx_get_image(pointer_row, pointer_col, ARROW_HEIGHT, ARROW_WIDTH, arrow_save_under);
    if (video_mode == MODE_EGA) {
        ega_paint_bitmap(pointer_row, pointer_col, ARROW_HEIGHT, ARROW_WIDTH,
                         pointer_outline_colour, OP_REPLACE, arrow_outline);
        ega_paint_bitmap(pointer_row, pointer_col, ARROW_HEIGHT, ARROW_WIDTH, pointer_colour,
                         OP_REPLACE, arrow_inside);
    } else {
        // Outline pixels become 0, inside pixels colour_mask, in one put.
        image_composite(arrow_composite, arrow_save_under, arrow_outline, arrow_inside,
                        ARROW_PLANE_BYTES, plane_count);
        gfx_put_image(pointer_row, pointer_col, ARROW_HEIGHT, ARROW_WIDTH, arrow_composite);
    }
}

} // namespace

// On the first selection of the arrow only; never freed.
void pointer_allocate_arrow() {
    if (arrow_save_under) return;
    size_t bytes = static_cast<size_t>(plane_count) * ARROW_PLANE_BYTES;
    arrow_save_under = static_cast<uint8_t*>(mem_alloc(bytes));
    arrow_composite = static_cast<uint8_t*>(mem_alloc(bytes));
}

void pointer_show() {
    if (pointer_shown) return;
    if (pointer_style == POINTER_CROSS)
        pointer_draw_cross();
    else
        pointer_draw_arrow();
    pointer_shown = 1;
}

void pointer_hide() {
    if (!pointer_shown) return;
    if (pointer_style == POINTER_CROSS)
        pointer_draw_cross();
    else
        gfx_put_image(pointer_row, pointer_col, ARROW_HEIGHT, ARROW_WIDTH, arrow_save_under);
    pointer_shown = 0;
}
