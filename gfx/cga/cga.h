// The CGA drivers: two colours in mode 6, four colours in mode 4.
#pragma once

#include "gfx/driver.h"

#include <cstdint>

extern const GfxDriver cga2_driver;
extern const GfxDriver cga4_driver;

void cga2_set_op(int16_t op);
