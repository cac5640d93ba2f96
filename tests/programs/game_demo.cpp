// Whole games headless or in a window, set up as the program entry sets them up: the mode from
// the adapter (M for the two-colour mode, I the same inverted), the colours, the mouse unless K
// is given, the arrow pointer in modes 0 and 16, and the table. A number in the arguments is how
// many games to play (one if none); the human opens the first, or the computer with C, and the
// opening side alternates as in the match. The score is printed after each game.
#include "app/run.h"
#include "game/game.h"
#include "gfx/gfx.h"
#include "input/mouse.h"
#include "input/pointer.h"
#include "table/colours.h"
#include "table/layout.h"
#include "table/sprites.h"

#include <cstdio>

namespace {

int game_demo(int argc, char** argv) {
    VideoMode mode = gfx_detect();
    if (mode == 18) mode = 16;
    bool keyboard = false;
    Side last_mover = SIDE_COMPUTER;
    int games = 0;
    for (int i = 1; i < argc; ++i)
        for (const char* c = argv[i]; *c; ++c) {
            if ((*c == 'M' || *c == 'm' || *c == 'I' || *c == 'i') && mode != 0) mode = 6;
            if (*c == 'I' || *c == 'i') inverse_mono = 1;
            if (*c == 'K' || *c == 'k') keyboard = true;
            if (*c == 'C' || *c == 'c') last_mover = SIDE_HUMAN;
            if (*c >= '0' && *c <= '9') games = games * 10 + (*c - '0');
        }
    if (mode != 6) inverse_mono = 0;
    if (games == 0) games = 1;
    gfx_set_mode(mode);
    table_setup_colours();
    mouse_present = keyboard ? 0 : mouse_init();
    if (mouse_present && (mode == 0 || mode == 16)) pointer_set_style(POINTER_ARROW);
    table_setup(0);

    for (int game = 1; game <= games; ++game) {
        if (game > 1) table_reset_pieces();
        game_play(last_mover);
        std::printf("game %d: human %d computer %d\n", game, score_human, score_computer);
        std::fflush(stdout);
        last_mover = last_mover == SIDE_HUMAN ? SIDE_COMPUTER : SIDE_HUMAN;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    return veldar_run(game_demo, argc, argv);
}
