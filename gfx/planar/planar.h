// The EGA/VGA planar driver of modes 15, 16 and 18.
#pragma once

#include "gfx/driver.h"

#include <cstdint>

// The drawing calls of modes 15, 16 and 18.
extern const GfxDriver planar_driver;

void ega_reset_registers();
// Paints the 1-bits of a one-plane bitmap in the colour; the 0-bits leave the screen alone.
void ega_paint_bitmap(int16_t row, int16_t col, int16_t height, int16_t width, int16_t colour,
                      int16_t op, const uint8_t* bitmap);
