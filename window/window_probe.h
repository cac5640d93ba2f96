// A timing probe of the window, for measuring it: with VELDAR_WINDOW_PROBE naming a file, each
// picture put on the screen is written there with when it was shown and how late it came.
#pragma once

#include <chrono>

// Opens the probe's file when VELDAR_WINDOW_PROBE names one; false, with a message, when it
// cannot be written.
bool window_probe_open();

// The window's first drawing, with the program's picture if one has come by then.
void window_probe_window_shown();

// A picture of the program is on the screen. `change_known`: the screen changed no earlier
// than `changed`. `waiting`: the program rests at this picture.
void window_probe_picture_shown(bool change_known, std::chrono::steady_clock::time_point changed,
                                bool waiting);
