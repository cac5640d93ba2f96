#include "program/entry.h"

#include "input/clock.h"
#include "input/mouse.h"
#include "input/pointer.h"
#include "pc/pc.h"
#include "screens/adapter_prompt.h"
#include "screens/exit_screen.h"
#include "screens/instructions.h"
#include "screens/title.h"
#include "table/colours.h"
#include "table/layout.h"

namespace {

void usage(char offending) {
    dos_printf("I'm sorry, but I don't understand \"%c\".\n\n", offending);
    dos_puts("To play normally just type\n\n"
             "    VELDAR\n\n"
             "To force keyboard mode (ie to ignore a\n"
             "mouse even if I find one) type:\n\n"
             "    VELDAR K\n\n"
             "To force me to use lo-res mono graphics\n"
             "on an EGA/VGA display type:\n\n"
             "    VELDAR M\n\n"
             "To use inverse mono graphics (bettern on\n"
             "some portables) type:\n\n"
             "    VELDAR I\n\n");
    dos_exit(0);
}

} // namespace

void game_read_options(int argc, char** argv, VideoMode* mode, int16_t* keyboard_forced) {
    for (int i = 1; i < argc; ++i)
        for (const char* c = argv[i]; *c; ++c) {
            switch (*c) {
            case 'k':
            case 'K':
                *keyboard_forced = 1;
                break;
            case 'i':
            case 'I':
                // The Hercules card has one picture only: M and I leave it as it is.
                if (*mode != MODE_HERCULES) inverse_mono = 1;
                [[fallthrough]];
            case 'm':
            case 'M':
                if (*mode != MODE_HERCULES) *mode = MODE_CGA2;
                break;
            default:
                usage(*c);
            }
        }
}

VideoMode game_adapter_mode() {
    VideoMode mode = adapter_choose();
    // VGA plays in the EGA's 640 x 350 mode.
    return mode == MODE_VGA ? MODE_EGA : mode;
}

void game_setup_display(VideoMode mode, int16_t keyboard_forced) {
    gfx_set_mode(mode);
    table_setup_colours();
    mouse_present = keyboard_forced ? 0 : mouse_init();
    // The cross of the mouse set-up stays in the two-colour mode.
    if (mouse_present && (mode == MODE_HERCULES || mode == MODE_EGA))
        pointer_set_style(POINTER_ARROW);
}

void game_start_display(int argc, char** argv) {
    int16_t keyboard_forced = 0;
    VideoMode mode = game_adapter_mode();
    game_read_options(argc, argv, &mode, &keyboard_forced);
    game_setup_display(mode, keyboard_forced);
}

int game_main(int argc, char** argv) {
    game_start_display(argc, argv);

    if (title_screen()) instructions_show();
    // An even hundredth lets the human open the first game.
    Side last_mover = static_cast<Side>(clock_tick() & 1);
    table_setup(0);
    game_match(last_mover);

    gfx_restore_text_mode();
    exit_screen();
    dos_exit(0);
}
