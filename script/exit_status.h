// The exit statuses of the front ends, beside the program's own (0 after its last game, 1 when its
// start-up checks refuse to go on); the README's table of statuses gives the same.
#pragma once

// A setting, a script or a recording cannot be used: a file that cannot be read, a line that
// cannot be understood, a replay that goes its own way, a recording another program writes.
constexpr int SCRIPT_REFUSED_STATUS = 2;
// The script is used up and the program still waits for input.
constexpr int SCRIPT_ENDED_STATUS = 3;
// A picture, a text screen or the recording could not be written.
constexpr int SCRIPT_OUTPUT_FAILED_STATUS = 4;
// The window's display went away during the session (the X server ended, or another program
// destroyed the window): the recording, if any, is written whole, ending with a `close`.
constexpr int WINDOW_LOST_STATUS = 5;
// An `expect-said` found the program had not said its words.
constexpr int SCRIPT_UNSAID_STATUS = 6;
