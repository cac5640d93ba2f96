// The program's own pointer: a cross drawn by exclusive or, or an arrow drawn over a saved copy
// of the background. It is kept inside a rectangle that depends on its style; whoever draws
// under a shown pointer hides it first.
#pragma once

#include <cstdint>

enum : int16_t { POINTER_CROSS = 0, POINTER_ARROW = 1 };

constexpr int16_t ARROW_WIDTH = 15;
constexpr int16_t ARROW_HEIGHT = 24;
constexpr int16_t ARROW_PLANE_BYTES = 48;

// The hot spot, in pixels.
extern int16_t pointer_row, pointer_col;

// POINTER_CROSS or POINTER_ARROW: the style selected for the current mode.
extern int16_t pointer_style;

// Cross: half-width and half-height; arrow: the image's width and height.
extern int16_t pointer_width, pointer_height;

// 1 while the pointer is on the screen.
extern int16_t pointer_shown;

// The cross, and the arrow's inside.
extern int16_t pointer_colour;

// The arrow's outline.
extern int16_t pointer_outline_colour;

void pointer_set_style(int16_t style);
void pointer_start(int16_t row, int16_t col);
void pointer_stop();
void pointer_enable();
void pointer_move_to(int16_t row, int16_t col);
// Reads the mouse, clamps and moves the pointer there; returns the button state.
int16_t pointer_poll(int16_t* row, int16_t* col);
void pointer_show();
void pointer_hide();
// The arrow's save-under and composite buffers, allocated on its first selection.
void pointer_allocate_arrow();
