// Negamax with a single bound, in place on the live position (the plies: ai/search_plies.h).
#include "ai/search.h"

#include "ai/noise.h"
#include "ai/search_count.h"
#include "ai/search_plies.h"
#include "ai/search_v3.h"

#if AI_SEARCH_V3
#include <cpuid.h>
#endif

uint64_t ai_count_nodes;
uint64_t ai_count_leaves;

int16_t ai_search_v3 = 1;

#if AI_SEARCH_V3
int16_t ai_v3_pdep;

int16_t ai_pdep_fast(uint32_t vendor, uint32_t signature) {
    constexpr uint32_t AMD = 0x68747541, HYGON = 0x6f677948; // "Auth", "Hygo"
    uint32_t family = (signature >> 8) & 0xF;
    if (family == 0xF) family += (signature >> 20) & 0xFF;
    return (vendor == AMD || vendor == HYGON) && family < 0x19 ? 0 : 1;
}
#endif

int16_t ai_search_v3_usable() {
#if AI_SEARCH_V3
    // Looked at once, on the first search, which may come before the library has looked at the
    // processor (from another file's initialisation).
    static const int16_t usable = [] {
        __builtin_cpu_init();
        int16_t v3 = __builtin_cpu_supports("x86-64-v3") ? 1 : 0;
        unsigned eax, vendor, ecx, edx, signature;
        ai_v3_pdep = v3 && __get_cpuid(0, &eax, &vendor, &ecx, &edx) &&
                             __get_cpuid(1, &signature, &eax, &ecx, &edx)
                         ? ai_pdep_fast(vendor, signature)
                         : 0;
        return v3;
    }();
    return usable;
#else
    return 0;
#endif
}

void ai_flip() {
    board_negate(Board);
    int16_t t = pieces_captured[0];
    pieces_captured[0] = pieces_captured[1];
    pieces_captured[1] = t;
    t = pieces_in_hand[0];
    pieces_in_hand[0] = pieces_in_hand[1];
    pieces_in_hand[1] = t;
}

// Every entry point draws its noise straight from the library's generator while it runs.
int16_t ai_evaluate() {
    AiNoiseGuard noise;
    return leaf<false>(lead<0>());
}

int16_t ai_capture_ply(int16_t depth, int16_t bound, int16_t* made) {
    AiNoiseGuard noise;
    AiPair theirs = pieces_of(1);
    AiMask victims = victims_of(theirs);
    if (victims == 0) {
        *made = 0;
        return static_cast<int16_t>(SCORE_LOSS - depth);
    }
    return capture_ply<false, 0>(depth, bound, pieces_of(-1), theirs, victims);
}

int16_t ai_reply(int16_t depth, int16_t bound) {
    AiNoiseGuard noise;
    AiPair mine = pieces_of(-1);
    return reply<false, 0>(depth, bound, mine, pieces_of(1), targets_of<0>(depth, mine));
}

void ai_root_place(Point* to, int16_t depth) {
    AiNoiseGuard noise;
#if AI_SEARCH_V3
    if (ai_search_v3 && ai_search_v3_usable()) {
        ai_v3_root_place(to, depth);
        return;
    }
#endif
    root_place<false>(to, depth);
}

void ai_root_move(Point* from, Point* to, int16_t depth) {
    AiNoiseGuard noise;
#if AI_SEARCH_V3
    if (ai_search_v3 && ai_search_v3_usable()) {
        ai_v3_root_move(from, to, depth);
        return;
    }
#endif
    root_move<false>(from, to, depth);
}

void ai_root_capture(Point* victim, int16_t depth) {
    AiNoiseGuard noise;
#if AI_SEARCH_V3
    if (ai_search_v3 && ai_search_v3_usable()) {
        ai_v3_root_capture(victim, depth);
        return;
    }
#endif
    root_capture<false>(victim, depth);
}

int16_t ai_count_root_place(Point* to, int16_t depth) {
    AiNoiseGuard noise;
    return root_place<true>(to, depth);
}

int16_t ai_count_root_move(Point* from, Point* to, int16_t depth) {
    AiNoiseGuard noise;
    return root_move<true>(from, to, depth);
}

int16_t ai_count_root_capture(Point* victim, int16_t depth) {
    AiNoiseGuard noise;
    return root_capture<true>(victim, depth);
}
