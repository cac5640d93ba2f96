// The four-colour CGA driver of mode 4: 320 x 200, two bits per pixel. Its images are moved by
// the two-colour routines at twice the column and the width.
#include "gfx/cga/cga.h"
#include "gfx/cga/cga_layout.h"
#include "gfx/cga/interleaved.h"

const GfxDriver cga4_driver = InterleavedDriver<CgaLayout, 2>::table;
