// The title screen and, when the player answers Y, the instructions, set up by the program's own
// start-up: the adapter found (a VGA played in mode 16), or the two-colour mode with option M or
// I (I inverted). Scripted runs photograph the title, every page and the closing question.
#include "program/entry.h"
#include "screens/instructions.h"
#include "screens/title.h"
#include "window/run.h"

namespace {

int screens_demo(int argc, char** argv) {
    game_start_display(argc, argv);
    if (title_screen()) instructions_show();
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    return veldar_run(screens_demo, argc, argv);
}
