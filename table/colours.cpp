#include "table/colours.h"

#include "gfx/gfx.h"

namespace {

// The roles in the 16-colour modes, and in the two-colour ones.
const ColourScheme sixteen_colour_set = {2, 15, 15, 0, 2, 14, 1, 15, 4, 15, 15, 15, 15, 8};
const ColourScheme default_set = {0, 1, 1, 0, 0, 1, 0, 1, 1, 0, 1, 1, 1, 0};
// Exactly the default set with every role inverted.
const ColourScheme inverse_set = {1, 0, 0, 1, 1, 0, 1, 0, 0, 1, 0, 0, 0, 1};

} // namespace

ColourScheme colour_scheme = default_set;
int16_t inverse_mono = 0;

void table_setup_colours() {
    if (gfx_sixteen_colours()) {
        gfx_set_border(BORDER_GREY);
        colour_scheme = sixteen_colour_set;
    } else if (video_mode == MODE_CGA2 && inverse_mono) {
        colour_scheme = inverse_set;
    } else {
        colour_scheme = default_set;
    }
}
