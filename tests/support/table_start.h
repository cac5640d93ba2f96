// The machine as the program entry leaves it before a game, for the tests of games and of the
// human's turn alike: switched on with these adapters and mouse on a virtual clock, served by
// `host`, in `mode` with its colours, the mouse and the pointer's style, the table laid out with
// its pieces' pictures, and the human's cursor and pointer where a first turn finds them.
#pragma once

#include "gfx/gfx.h"
#include "human/human.h"
#include "input/pointer.h"
#include "pc/machine.h"
#include "program/entry.h"
#include "table/colours.h"
#include "table/layout.h"
#include "table/sprites.h"

#include <gtest/gtest.h>

inline void table_start(const char* adapters, VideoMode mode, bool mouse, PcHost& host) {
    PcSettings s;
    ASSERT_TRUE(pc_settings_adapters(adapters, s)) << adapters;
    s.mouse = mouse;
    s.virtual_clock = true;
    pc_power_on(s);
    pc_set_host(&host);
    inverse_mono = 0;
    pointer_shown = 0; // the screen the pointer was drawn on is gone
    game_setup_display(mode, 0);
    table_setup(0);
    // The pieces' pictures are kept while the board keeps its width, and modes 16 and 6 share
    // it: a run of the program has one mode, a run of the tests several.
    sprite_build_images();
    human_cursor = 0;
    human_pointer_row = 100;
    human_pointer_col = 100;
}
