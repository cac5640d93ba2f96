#include "table/menu.h"

#include "gfx/gfx.h"
#include "input/pointer.h"
#include "input/speech.h"
#include "table/colours.h"
#include "table/layout.h"
#include "table/panel.h"

int16_t button_count = 2;
int16_t button_highlight = -1;

namespace {

void menu_toggle_button(int16_t button) {
    if (button >= 0) menu_toggle_box(button, button_edge_row, button_left, button_right);
}

void menu_highlight_button(int16_t button) {
    if (button == button_highlight) return;
    menu_toggle_button(button_highlight);
    menu_toggle_button(button);
    button_highlight = button;
}

} // namespace

void menu_show_buttons(const char* title, const char* info3, const char* info4, const char* label1,
                       const char* label2, const char* label3) {
    button_count = label3 ? 3 : 2;
    speech_say("%s: %s %s. Buttons: %s, %s%s%s", title, info3, info4, label1, label2,
               label3 ? ", " : "", label3 ? label3 : "");
    panel_big_title(title);
    panel_show_line(3, info3);
    panel_show_line(4, info4);
    panel_show_line(6, label1);
    panel_show_line(8, label2);
    if (label3) panel_show_line(10, label3);
    for (int16_t i = 0; i <= button_count; ++i) {
        gfx_line(button_edge_row[i], button_left, button_edge_row[i], button_right,
                 colour_scheme.frame_lines, OP_REPLACE);
        panel_mark_rows(button_edge_row[i], button_edge_row[i]);
    }
    gfx_line(button_edge_row[0], button_left, button_edge_row[button_count], button_left,
             colour_scheme.frame_lines, OP_REPLACE);
    gfx_line(button_edge_row[0], button_right, button_edge_row[button_count], button_right,
             colour_scheme.frame_lines, OP_REPLACE);
    button_highlight = -1;
}

// The line between two buttons belongs to the lower one; the side lines are inside.
int16_t menu_button_at(int16_t row, int16_t col) {
    for (int16_t i = 0; i < button_count; ++i)
        if (button_left <= col && col <= button_right && button_edge_row[i] <= row &&
            row < button_edge_row[i + 1]) {
            menu_highlight_button(i);
            return static_cast<int16_t>(i + 1);
        }
    menu_clear_button_highlight();
    return 0;
}

void menu_clear_button_highlight() {
    menu_highlight_button(-1);
}

// Colour 1 in every mode: the one colour the table writes by number.
void menu_toggle_box(int16_t k, const int16_t* edges, int16_t left, int16_t right) {
    pointer_stop();
    gfx_fill_rect(static_cast<int16_t>(edges[k] + 2), static_cast<int16_t>(left + 2),
                  static_cast<int16_t>(edges[k + 1] - 2), static_cast<int16_t>(right - 2), 1,
                  OP_XOR);
    pointer_enable();
}
