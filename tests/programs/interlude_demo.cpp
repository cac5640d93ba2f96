// The interlude and the exit screen as the match loop and the program's end show them: a table
// from the moving phase with a few pieces on the board and in both captured stores, the three
// interlude screens, the table restored (a key to leave it), then the exit screen in text mode.
// The program's own start-up reads the options: M forces the two-colour mode, I the same
// inverted, K the keyboard.
#include "board/board.h"
#include "gfx/gfx.h"
#include "input/keyboard.h"
#include "program/entry.h"
#include "screens/exit_screen.h"
#include "screens/interlude.h"
#include "table/layout.h"
#include "table/sprites.h"
#include "window/run.h"

#include <initializer_list>

namespace {

int interlude_demo(int argc, char** argv) {
    game_start_display(argc, argv);
    table_setup(0);

    for (Point p : {0, 4, 10, 19, 22})
        Board[p] = 1;
    for (Point p : {3, 13, 14, 23})
        Board[p] = -1;
    pieces_in_hand[SIDE_HUMAN] = pieces_in_hand[SIDE_COMPUTER] = 0;
    pieces_captured[SIDE_HUMAN] = 4;
    pieces_captured[SIDE_COMPUTER] = 5;
    for (Point p = 0; p < POINT_COUNT; ++p)
        if (Board[p]) table_add_piece(Board[p] > 0 ? SIDE_HUMAN : SIDE_COMPUTER, p);
    for (Side side = 0; side < 2; ++side)
        for (int16_t i = 0; i < pieces_captured[side]; ++i)
            table_add_piece(side, POINT_CAPTURED);
    kbd_read();

    interlude_show();
    kbd_read();
    gfx_restore_text_mode();
    exit_screen();
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    return veldar_run(interlude_demo, argc, argv);
}
