// A program for the PC that tools/measure-cpu runs in the window: the table in the 16-colour
// mode, then a series of piece slides (one step a tick, only the clock read meanwhile), then the
// program's waits one after the other, each ended by a key: a key or a click with the arrow
// shown, yes or no, and a key in text mode 3 with the cursor blinking. It says on standard output
// which of them it is in. The first argument is the number of slides (20 unless given).
#include "input/keyboard.h"
#include "input/mouse.h"
#include "input/pointer.h"
#include "input/wait.h"
#include "pc/pc.h"
#include "program/entry.h"
#include "table/layout.h"
#include "table/sprites.h"
#include "window/run.h"

#include <cstdio>
#include <cstdlib>

namespace {

int slides_main(int argc, char** argv) {
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    int slides = argc > 1 ? std::atoi(argv[1]) : 20;
    game_setup_display(game_adapter_mode(), 0);
    table_setup(0);
    table_add_piece(SIDE_COMPUTER, POINT_IN_HAND);
    table_add_piece(SIDE_HUMAN, POINT_IN_HAND);
    table_move_piece(SIDE_HUMAN, POINT_IN_HAND, 0);
    std::printf("slides\n");
    // Corner to corner of the outer square and back: the longest slides the game makes.
    Point at = 0;
    for (int i = 0; i < slides; ++i) {
        Point to = at == 0 ? 23 : 0;
        table_move_piece(SIDE_HUMAN, at, to);
        at = to;
    }
    std::printf("key or click\n");
    if (mouse_present) pointer_start(175, 320);
    while (wait_key_or_click() != KEY_ESC) {
    }
    if (mouse_present) pointer_stop();
    std::printf("yes or no\n");
    ask_yes_no();
    PcRegs regs;
    regs.ax = 0x0003;
    pc_int(0x10, regs);
    std::printf("text mode\n");
    kbd_read();
    std::printf("done\n");
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    return veldar_run(slides_main, argc, argv);
}
