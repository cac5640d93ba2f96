// The text-mode screen at the end of the program, with a small form the player may type on.
#pragma once

// Runs after the text mode is restored; returns when the player presses ESC.
void exit_screen();
