// The Hercules driver: 720 x 348 graphics in two 32 KB pages.
#pragma once

#include "gfx/driver.h"

#include <cstdint>

// The drawing calls of mode 0.
extern const GfxDriver herc_driver;

// The segment of the page that receives the drawing: B000h for page 0, B800h for page 1.
extern uint16_t herc_draw_segment;

void herc_program_graphics();
void herc_clear_page();
void herc_set_draw_page(int16_t page);
void herc_set_show_page(int16_t page);
void herc_copy_page();
