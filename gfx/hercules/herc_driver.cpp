// The Hercules drawing operations: the two-colour CGA routines on the four-bank page layout.
#include "gfx/cga/interleaved.h"
#include "gfx/hercules/herc_layout.h"
#include "gfx/hercules/hercules.h"

using Herc = InterleavedDriver<HercLayout, 1>;

const GfxDriver herc_driver = Herc::table;
