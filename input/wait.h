// The program's two common waits.
#pragma once

#include <cstdint>

int16_t wait_key_or_click(); // the key code, or the mouse button state
int16_t ask_yes_no();        // 1 for y or Y, 0 for n or N
