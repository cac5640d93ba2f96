// Choosing the graphics adapter: the one detection finds, or the one the player names.
#pragma once

#include "gfx/gfx.h"

VideoMode adapter_choose();
