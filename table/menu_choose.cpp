#include "table/menu.h"

#include "gfx/gfx.h"
#include "input/mouse.h"
#include "input/pointer.h"
#include "table/colours.h"
#include "table/layout.h"
#include "table/panel.h"

#include <algorithm>
#include <cstring>

int16_t menu_choose(int16_t count, int16_t first_row, const char* text1, const char* text2,
                    const char* text3) {
    const char* texts[3] = {text1, text2, text3};
    size_t longest = 0;
    for (int16_t k = 0; k < count; ++k) {
        panel_show_line(static_cast<int16_t>(first_row + 2 * k), texts[k]);
        longest = std::max(longest, std::strlen(texts[k]));
    }
    auto width = static_cast<int16_t>((static_cast<int16_t>(longest) + 2) * cell_width);
    auto left = static_cast<int16_t>((panel_left + panel_right) / 2 - width / 2);
    auto right = static_cast<int16_t>(left + width);

    // Each edge runs through the middle of the text row above a label.
    int16_t edge[4];
    for (int16_t k = 0; k <= count; ++k) {
        int16_t r = static_cast<int16_t>(first_row + 2 * k);
        edge[k] = static_cast<int16_t>((panel_row_top[r - 1] + panel_row_top[r]) >> 1);
        gfx_line(edge[k], left, edge[k], right, colour_scheme.frame_lines, OP_REPLACE);
    }
    panel_mark_rows(edge[0], edge[count]);
    gfx_line(edge[0], left, edge[count], left, colour_scheme.frame_lines, OP_REPLACE);
    gfx_line(edge[0], right, edge[count], right, colour_scheme.frame_lines, OP_REPLACE);

    mouse_wait_release();
    int16_t row = static_cast<int16_t>((edge[0] + edge[1]) / 2);
    int16_t col = static_cast<int16_t>((left + right) / 2);
    int16_t highlight = -1;
    pointer_start(row, col);
    int16_t k;
    for (;;) {
        int16_t buttons = pointer_poll(&row, &col);
        if (row < edge[0] || row > edge[count] || col < left || col > right) {
            if (highlight >= 0) menu_toggle_box(highlight, edge, left, right);
            highlight = -1;
            continue;
        }
        for (k = 0; k < count; ++k)
            if (edge[k] <= row && row < edge[k + 1]) break;
        // On the bottom edge line no box holds the pointer, and a press there counts for nothing.
        if (k == count) continue;
        if (k != highlight) {
            if (highlight >= 0) menu_toggle_box(highlight, edge, left, right);
            menu_toggle_box(k, edge, left, right);
            highlight = k;
        }
        if (buttons & BUTTON_LEFT) break;
    }
    menu_toggle_box(k, edge, left, right);
    pointer_stop();
    panel_clear();
    return k;
}
