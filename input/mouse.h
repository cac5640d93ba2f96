// The mouse driver: buttons and position, in driver units eight times finer than pixels.
#pragma once

#include <cstdint>

enum : int16_t { BUTTON_LEFT = 1 };

// 1 when the game is played with the mouse, for the whole run; else the keyboard.
extern int16_t mouse_present;

int16_t mouse_init();
// Button state (bit 0 left, bit 1 right, bit 2 middle) and the driver position.
int16_t mouse_read(int16_t* x, int16_t* y);
void mouse_set_position(int16_t x, int16_t y);
void mouse_wait_release();
