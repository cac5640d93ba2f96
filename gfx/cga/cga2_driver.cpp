// The two-colour CGA driver of mode 6: 640 x 200, one bit per pixel.
#include "gfx/cga/cga.h"
#include "gfx/cga/cga_layout.h"
#include "gfx/cga/interleaved.h"

using Cga2 = InterleavedDriver<CgaLayout, 1>;

const GfxDriver cga2_driver = Cga2::table;
