// The search's timings inside the game's own page: linked with everything the page is built from
// and with its flags, and called by the measuring page in place of the program.
#include "bench/page/search_speed.h"

#include <emscripten.h>

extern "C" EMSCRIPTEN_KEEPALIVE void page_search_speed() {
    search_speed_report();
}
