// The program entry: the command line in, a finished match out.
//
// The adapter is chosen first (detection, or the prompt when none answers), then the option
// letters are read, the mode, colours, mouse and pointer are set up, the title and on request
// the instructions are shown, and the match is played until the player leaves it.
#pragma once

#include "board/board.h"
#include "gfx/gfx.h"

#include <cstdint>

// Games finished in this run of the program.
extern int16_t games_played;

// Ends the program with status 0 after the match, or after the usage text.
int game_main(int argc, char** argv);

// Applies the option letters K, M and I (either case) of every argument after the program's
// name. The first other character shows the usage text and ends the program.
void game_read_options(int argc, char** argv, VideoMode* mode, int16_t* keyboard_forced);
// The mode of the adapter found, or named at the prompt when none answers; a VGA gives the EGA's
// mode, which the program plays in.
VideoMode game_adapter_mode();
// The display as the program plays on it: enters the mode, loads its colours, looks for the
// mouse unless the keyboard is forced and gives the mouse the arrow in the modes that have one.
// The title and the table draw on it next.
void game_setup_display(VideoMode mode, int16_t keyboard_forced);
// The program's start-up: the adapter's mode, the option letters read, the display set up.
void game_start_display(int argc, char** argv);
// 1 when the interlude follows the game that brought the count to games: 1, 3, 7, 15, 31, ...
// Outside the match loop only the tests ask.
int16_t game_interlude_due(int16_t games);
// Games, interludes and the score screen until the player leaves; the table is set up.
void game_match(Side last_mover);
