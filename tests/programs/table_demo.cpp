// The table set up as the game sets it up, shown state by state, a key (or a click) between
// states: the empty table, pieces everywhere, marks, a message, an announcement, the score menu,
// the button bar and a piece in mid-slide. The program's own start-up reads the options: M
// forces the two-colour mode, I the same inverted, K the keyboard.
#include "input/keyboard.h"
#include "input/mouse.h"
#include "input/pointer.h"
#include "program/entry.h"
#include "table/layout.h"
#include "table/marks.h"
#include "table/menu.h"
#include "table/panel.h"
#include "table/sprites.h"
#include "window/run.h"

#include <cstdint>
#include <initializer_list>

namespace {

void next_state() {
    kbd_read();
}

// The steps a slide would take, stopping halfway for a look.
void slide_with_a_pause(Side side, Point from, Point to) {
    int16_t centre_row, centre_col;
    table_pick_up_piece(side, from, &centre_row, &centre_col);
    Sprite* s = dragged_sprite;
    int16_t r0 = s->row, c0 = s->col;
    int16_t row = static_cast<int16_t>(point_centre_row[to] - piece_height / 2);
    int16_t col = static_cast<int16_t>(point_centre_col[to] - piece_width / 2);
    auto dr = static_cast<int16_t>(row - r0), dc = static_cast<int16_t>(col - c0);
    auto a = static_cast<int16_t>(static_cast<int16_t>(dr * 15) / board_height);
    auto b = static_cast<int16_t>(static_cast<int16_t>(dc * 15) / board_width);
    auto steps = static_cast<int16_t>(sprite_isqrt(a * a + b * b) + 5);
    for (int16_t i = 1; i < steps; ++i) {
        sprite_move(static_cast<int16_t>(r0 + sprite_mul_div(dr, i, steps)),
                    static_cast<int16_t>(c0 + sprite_mul_div(dc, i, steps)), side, s);
        if (i == steps / 2) next_state();
    }
    table_drop_piece(side, to);
}

int table_demo(int argc, char** argv) {
    game_start_display(argc, argv);
    table_setup(0);
    next_state();

    for (Side side = 0; side < 2; ++side)
        for (int i = 0; i < 9; ++i)
            table_add_piece(side, POINT_IN_HAND);
    for (Point p : {0, 1, 2, 10, 19, 16})
        table_move_piece(SIDE_HUMAN, POINT_IN_HAND, p);
    for (Point p : {3, 4, 13, 21, 23})
        table_move_piece(SIDE_COMPUTER, POINT_IN_HAND, p);
    table_move_piece(SIDE_COMPUTER, 21, POINT_CAPTURED);
    table_move_piece(SIDE_COMPUTER, 23, POINT_CAPTURED);
    table_move_piece(SIDE_HUMAN, 19, POINT_CAPTURED);
    table_move_piece(SIDE_HUMAN, 16, POINT_CAPTURED);
    next_state();

    mark_line(0);
    mark_set_marker(11);
    next_state();
    mark_line(0);
    mark_clear_marker();

    panel_show(
        "You have made a row and can remove one of my pieces.//Click on the piece to remove");
    next_state();

    panel_announce("Well played", "You win", "this game");
    next_state();

    panel_show("You 1    Me 0");
    menu_choose(2, 5, "Play again", "Exit");

    menu_show_buttons("Your move", "Drag a piece to", "a free point.", "Resign", "Offer a draw",
                      nullptr);
    int16_t row = panel_row_top[7], col = static_cast<int16_t>((panel_left + panel_right) / 2);
    mouse_wait_release(); // the click that chose from the menu
    pointer_start(row, col);
    while (!(pointer_poll(&row, &col) & BUTTON_LEFT))
        menu_button_at(row, col);
    menu_clear_button_highlight();
    pointer_stop();
    panel_clear();

    slide_with_a_pause(SIDE_HUMAN, POINT_IN_HAND, 9);
    next_state();
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    return veldar_run(table_demo, argc, argv);
}
