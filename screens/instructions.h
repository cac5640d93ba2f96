// The instructions: six pages of text, the first three with demonstrations on a small board,
// a footer of keys at every wait, and the question whether to read them again.
#pragma once

// Returns when the player declines to read them again.
void instructions_show();
