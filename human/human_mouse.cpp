#include "human/human.h"

#include "board/board.h"
#include "input/mouse.h"
#include "input/pointer.h"
#include "table/layout.h"
#include "table/menu.h"
#include "table/panel.h"

namespace {

const char YOUR_MOVE[] = " Your move ";
const char RESIGN[] = "Resign";
const char OFFER_A_DRAW[] = "Offer a draw";

// One poll of the pointer with the button bar under it: the highlight follows the pointer, and
// the left button going down on a button opens its dialog at once. 1 then, after a declined
// dialog; otherwise 0, with the button state in buttons.
int16_t human_poll_buttons(int16_t& buttons) {
    buttons = pointer_poll(&human_pointer_row, &human_pointer_col);
    int16_t b = menu_button_at(human_pointer_row, human_pointer_col);
    if (!(buttons & BUTTON_LEFT) || b == 0) return 0;
    menu_clear_button_highlight();
    pointer_stop();
    human_dialog(b == 1 ? 'R' : 'D');
    return 1;
}

} // namespace

int16_t human_pick_hole_mouse() {
    menu_show_buttons(YOUR_MOVE, "Click on hole to play", " ", RESIGN, OFFER_A_DRAW, nullptr);
    for (;;) {
        mouse_wait_release();
        pointer_start(human_pointer_row, human_pointer_col);
        int16_t buttons = 0;
        do {
            if (human_poll_buttons(buttons)) return 1;
        } while (!(buttons & BUTTON_LEFT));
        human_to = point_at(human_pointer_row, human_pointer_col);
        if (human_to != NO_POINT && Board[human_to] == 0) break;
    }
    // The pointer goes before the panel is cleared: a cross or an arrow reaching over the
    // panel's edge would otherwise put back pixels of the bar.
    pointer_stop();
    panel_clear();
    return 0;
}

// Pressing beside a piece and sliding onto a movable one with the button held picks that one.
int16_t human_pick_piece_mouse() {
    mouse_wait_release();
    panel_clear();
    menu_show_buttons(YOUR_MOVE, "Move piece by dragging", "or click it and a hole", RESIGN,
                      OFFER_A_DRAW, nullptr);
    pointer_start(human_pointer_row, human_pointer_col);
    for (;;) {
        int16_t buttons = 0;
        if (human_poll_buttons(buttons)) return 1;
        if (!(buttons & BUTTON_LEFT)) continue;
        Point p = point_at(human_pointer_row, human_pointer_col);
        if (p != NO_POINT && board_piece_can_move(SIDE_HUMAN, p)) {
            human_from = p;
            pointer_stop();
            return 0;
        }
    }
}
