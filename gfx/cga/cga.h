// The CGA drivers: two colours in mode 6, four colours in mode 4.
#pragma once

#include "gfx/driver.h"

extern const GfxDriver cga2_driver;
extern const GfxDriver cga4_driver;
