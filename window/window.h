// The emulated PC's screen in a window of the host, its keyboard and mouse from the host's.
#pragma once

// Runs the program on the PC (on a thread of its own, the PC's CPU) with a window that opens
// when the program first needs the screen. Returns the program's exit status. Closing the
// window ends the process at once with status 0.
int window_run(int (*program)(int argc, char** argv), int argc, char** argv);
