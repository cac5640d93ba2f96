// The search's plies for x86-64-v3; ai/search.cpp chooses them at run time.
#include "ai/search_v3.h"

#if AI_SEARCH_V3
// Everything this file compiles, the headers' inline functions too, is for the newer processors.
#pragma GCC target("arch=x86-64-v3")

// Its steps may be spread with BMI2's PDEP.
#define AI_PLIES_PDEP 1
#include "ai/search_plies.h"

void ai_v3_root_place(Point* to, int16_t depth) {
    root_place<false>(to, depth);
}

void ai_v3_root_move(Point* from, Point* to, int16_t depth) {
    root_move<false>(from, to, depth);
}

void ai_v3_root_capture(Point* victim, int16_t depth) {
    root_capture<false>(victim, depth);
}
#endif
