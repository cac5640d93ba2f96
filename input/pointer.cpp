#include "input/pointer.h"

#include "gfx/gfx.h"
#include "input/keyboard.h"
#include "input/mouse.h"

int16_t pointer_row = 0, pointer_col = 0;
int16_t pointer_style = POINTER_CROSS;
int16_t pointer_width = 0, pointer_height = 0;
int16_t pointer_shown = 0;
int16_t pointer_colour = 1;
int16_t pointer_outline_colour = 0;

namespace {

// The rectangle the hot spot is kept in, both corners included.
int16_t pointer_min_row = 0, pointer_max_row = 0, pointer_min_col = 0, pointer_max_col = 0;

int16_t clamp(int16_t value, int16_t low, int16_t high) {
    if (value > high) value = high;
    if (value < low) value = low;
    return value;
}

// The whole pointer stays on the screen.
void pointer_set_rectangle() {
    if (pointer_style == POINTER_CROSS) {
        pointer_min_row = pointer_height;
        pointer_max_row = static_cast<int16_t>(screen_height - pointer_height - 1);
        pointer_min_col = pointer_width;
        pointer_max_col = static_cast<int16_t>(screen_width - pointer_width - 1);
    } else {
        pointer_min_row = 0;
        pointer_max_row = static_cast<int16_t>(screen_height - ARROW_HEIGHT - 1);
        pointer_min_col = 0;
        pointer_max_col = static_cast<int16_t>(screen_width - ARROW_WIDTH - 1);
    }
    pointer_row = clamp(pointer_row, pointer_min_row, pointer_max_row);
    pointer_col = clamp(pointer_col, pointer_min_col, pointer_max_col);
}

void pointer_tell_driver() {
    mouse_set_position(static_cast<int16_t>(pointer_col * 8),
                       static_cast<int16_t>(pointer_row * 8));
}

} // namespace

void pointer_set_style(int16_t style) {
    int16_t was_shown = pointer_shown;
    pointer_hide();
    pointer_style = style;
    if (style == POINTER_ARROW && (video_mode == MODE_HERCULES || video_mode == MODE_EGA)) {
        pointer_width = ARROW_WIDTH;
        pointer_height = ARROW_HEIGHT;
        pointer_colour = colour_mask;
        pointer_outline_colour = 0;
        pointer_allocate_arrow();
    } else {
        // The arrow exists only in modes 0 and 16; elsewhere the cross stands in.
        pointer_style = POINTER_CROSS;
        if (video_mode == MODE_CGA2) {
            pointer_width = 14;
            pointer_height = 7;
        } else if (video_mode == MODE_EGA) {
            pointer_width = 14;
            pointer_height = 10;
        } else {
            pointer_width = static_cast<int16_t>(screen_width / 45);
            pointer_height = static_cast<int16_t>(screen_height / 32);
        }
        pointer_colour = 1;
    }
    if (was_shown) pointer_enable();
}

void pointer_start(int16_t row, int16_t col) {
    pointer_hide();
    pointer_row = row;
    pointer_col = col;
    pointer_tell_driver();
    pointer_set_rectangle();
    pointer_show();
}

// A hidden pointer is tracked over the whole screen.
void pointer_stop() {
    pointer_hide();
    pointer_min_row = 0;
    pointer_max_row = static_cast<int16_t>(screen_height - 1);
    pointer_min_col = 0;
    pointer_max_col = static_cast<int16_t>(screen_width - 1);
}

void pointer_enable() {
    pointer_set_rectangle();
    pointer_show();
}

void pointer_move_to(int16_t row, int16_t col) {
    if (row == pointer_row && col == pointer_col) return;
    int16_t was_shown = pointer_shown;
    pointer_hide();
    pointer_row = row;
    pointer_col = col;
    pointer_tell_driver();
    if (was_shown) pointer_show();
}

int16_t pointer_poll(int16_t* row, int16_t* col) {
    kbd_flush();
    int16_t x, y;
    int16_t buttons = mouse_read(&x, &y);
    int16_t c = clamp(static_cast<int16_t>(x >> 3), pointer_min_col, pointer_max_col);
    int16_t r = clamp(static_cast<int16_t>(y >> 3), pointer_min_row, pointer_max_row);
    *row = r;
    *col = c;
    pointer_move_to(r, c);
    return buttons;
}
