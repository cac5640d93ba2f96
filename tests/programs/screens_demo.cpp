// The title screen and, when the player answers Y, the instructions, in the mode the game would
// choose: the adapter found (a VGA played in mode 16), or the two-colour mode with option M or
// I (I inverted). Scripted runs photograph the title, every page and the closing question.
#include "app/run.h"
#include "gfx/gfx.h"
#include "input/mouse.h"
#include "input/pointer.h"
#include "screens/instructions.h"
#include "screens/title.h"
#include "table/colours.h"

namespace {

int screens_demo(int argc, char** argv) {
    VideoMode mode = gfx_detect();
    if (mode == 18) mode = 16;
    for (int i = 1; i < argc; ++i)
        for (const char* c = argv[i]; *c; ++c) {
            if ((*c == 'M' || *c == 'm' || *c == 'I' || *c == 'i') && mode != 0) mode = 6;
            if (*c == 'I' || *c == 'i') inverse_mono = 1;
        }
    if (mode != 6) inverse_mono = 0;
    gfx_set_mode(mode);
    table_setup_colours();
    mouse_present = mouse_init();
    if (mouse_present && (mode == 0 || mode == 16)) pointer_set_style(POINTER_ARROW);
    if (title_screen()) instructions_show();
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    return veldar_run(screens_demo, argc, argv);
}
