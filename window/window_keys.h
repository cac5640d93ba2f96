// The host keyboard as the PC's: a key of the host, with its modifiers, becomes the word the
// keyboard BIOS would give for the PC key in the same place, with the letter that the host's
// layout puts on it, as DOS gave with its keyboard driver loaded.
#pragma once

#include <SDL.h>

#include <cstdint>

// The BIOS key word for the key in this place, marked `marked` in the host's layout, with these
// modifiers (SDL_Keymod bits: Shift, Ctrl, Alt, Caps Lock, Num Lock), or 0 when the PC gives
// it no code.
uint16_t window_key_word(SDL_Scancode place, SDL_Keycode marked, uint16_t modifiers);
