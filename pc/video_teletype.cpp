// The BIOS character output: write character and attribute, and the teletype that DOS
// console output goes through, in text cells or as ROM glyphs on a graphics screen.
#include "pc/video.h"
#include "pc/video_state.h"

#include <cstring>

uint8_t* video_text_page() {
    return video_state.low_memory + (video_state.mode == 7 ? 0x0000 : 0x8000);
}

void video_put_char(uint8_t ch, uint8_t attribute, uint16_t count) {
    VideoState& v = video_state;
    const VideoModeInfo* info = video_mode_info(v.mode);
    if (!info) return;
    int cell = v.cursor_row * info->columns + v.cursor_col;
    int cells = info->columns * info->rows;
    for (; count > 0 && cell < cells; count--, cell++) {
        if (info->text) {
            video_text_page()[2 * cell] = ch;
            video_text_page()[2 * cell + 1] = attribute;
        } else {
            video_draw_glyph(ch, int16_t(cell / info->columns), int16_t(cell % info->columns),
                             attribute);
        }
    }
}

// The cursor may be parked below the last row, where nothing is written.
static bool cursor_on_screen(const VideoModeInfo& info) {
    return video_state.cursor_row < info.rows && video_state.cursor_col < info.columns;
}

static void scroll_up(const VideoModeInfo& info) {
    if (!info.text) {
        video_scroll_up_graphics();
        return;
    }
    uint8_t* page = video_text_page();
    int row_bytes = 2 * info.columns;
    // The new bottom line takes the attribute under the cursor, as the BIOS does.
    uint8_t attribute = 0x07;
    if (cursor_on_screen(info))
        attribute = page[row_bytes * video_state.cursor_row + 2 * video_state.cursor_col + 1];
    std::memmove(page, page + row_bytes, size_t(row_bytes * (info.rows - 1)));
    uint8_t* last = page + row_bytes * (info.rows - 1);
    for (int c = 0; c < info.columns; c++) {
        last[2 * c] = 0x20;
        last[2 * c + 1] = attribute;
    }
}

static void line_feed(const VideoModeInfo& info) {
    if (video_state.cursor_row + 1 < info.rows)
        video_state.cursor_row++;
    else
        scroll_up(info);
}

void video_teletype_colour(uint8_t ch, uint8_t colour) {
    VideoState& v = video_state;
    const VideoModeInfo* info = video_mode_info(v.mode);
    if (!info) return;
    switch (ch) {
    case '\a':
        break;
    case '\b':
        if (v.cursor_col > 0) v.cursor_col--;
        break;
    case '\r':
        v.cursor_col = 0;
        break;
    case '\n':
        line_feed(*info);
        break;
    default:
        if (cursor_on_screen(*info) && info->text)
            video_text_page()[2 * (v.cursor_row * info->columns + v.cursor_col)] = ch;
        else if (cursor_on_screen(*info))
            video_draw_glyph(ch, v.cursor_row, v.cursor_col, colour);
        if (++v.cursor_col >= info->columns) {
            v.cursor_col = 0;
            line_feed(*info);
        }
        break;
    }
    v.generation++;
}

// DOS writes in the mode's brightest colour on a graphics screen.
void video_teletype(char c) {
    uint8_t colour = video_state.mode == 4 || video_state.mode == 5 ? 3
                     : video_state.mode == 6                        ? 1
                                                                    : 15;
    video_teletype_colour(uint8_t(c), colour);
}
