#include "gfx/gfx.h"
#include "gfx/planar/planar.h"
#include "screens/interlude_steps.h"
#include "screens/picture.h"
#include "table/colours.h"

#include <algorithm>

void interlude_picture() {
    picture_decoder_reset(picture_coded);
    int16_t h = screen_height;
    // The 200-line screen shows every other line, so all of them are decoded there.
    int16_t lines = std::min<int16_t>(PICTURE_LINES, video_mode == MODE_CGA2 ? int16_t(2 * h) : h);
    uint8_t line[PICTURE_LINE_BYTES];
    for (int16_t r = 0; r < lines; ++r) {
        for (uint8_t& b : line)
            b = picture_next_byte();
        if (video_mode == MODE_HERCULES) {
            gfx_put_image(r, 0, 1, PICTURE_WIDTH, line);
        } else if (video_mode == MODE_CGA2) {
            if (r & 1) gfx_put_image(static_cast<int16_t>(r / 2), 0, 1, PICTURE_WIDTH, line);
        } else if (video_mode == MODE_EGA) {
            ega_paint_bitmap(r, 0, 1, PICTURE_WIDTH, 15, OP_REPLACE, line);
        }
    }
    auto top = static_cast<int16_t>(h * 23 / 25);
    gfx_fill_rect(top, 0, static_cast<int16_t>(h - 1), PICTURE_WIDTH - 1, colour_scheme.background,
                  OP_REPLACE);
    interlude_big_line(top, 0, static_cast<int16_t>(h * 2 / 25), PICTURE_WIDTH - 1,
                       picture_caption);
}
