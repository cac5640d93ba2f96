// The CGA drivers: two colours in mode 6, four colours in mode 4.
#pragma once

#include "gfx/driver.h"

// The drawing calls of mode 6, and of mode 4.
extern const GfxDriver cga2_driver;
extern const GfxDriver cga4_driver;
