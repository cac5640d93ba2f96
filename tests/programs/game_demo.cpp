// Whole games headless or in a window, set up by the program's own start-up and option letters:
// the mode from the adapter (M for the two-colour mode, I the same inverted), the colours, the
// mouse unless K is given, the arrow pointer in modes 0 and 16, and the table. A number in the
// arguments is how many games to play (one if none); the human opens the first, or the computer
// with C, and the opening side alternates as in the match. The score is printed after each game.
#include "program/entry.h"
#include "program/game.h"
#include "table/layout.h"
#include "table/sprites.h"
#include "window/run.h"

#include <cstdio>
#include <span>
#include <string>
#include <vector>

namespace {

int game_demo(int argc, char** argv) {
    Side last_mover = SIDE_COMPUTER;
    int games = 0;
    // The demo's own letters come out of the arguments; the rest are the program's options.
    std::vector<std::string> options(argv, argv + argc);
    for (std::string& option : std::span(options).subspan(1))
        std::erase_if(option, [&](char c) {
            if (c == 'C' || c == 'c') last_mover = SIDE_HUMAN;
            if (c >= '0' && c <= '9') games = games * 10 + (c - '0');
            return c == 'C' || c == 'c' || (c >= '0' && c <= '9');
        });
    if (games == 0) games = 1;
    std::vector<char*> option_args;
    for (std::string& option : options)
        option_args.push_back(option.data());
    game_start_display(argc, option_args.data());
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
