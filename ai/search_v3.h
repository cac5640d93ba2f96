// The game's roots of the search compiled a second time for x86-64-v3 (AVX2, BMI1 and BMI2,
// LZCNT, POPCNT, MOVBE), which most x86-64 processors of the last decade have: one program
// serves every x86-64 processor, and those that can run the copy get it. The copy is the same
// code (ai/search_plies.h), so it makes the same moves from the same tree and the same noise.
//
// It exists where GCC optimises for x86-64 (elsewhere the roots are only the plain ones). An
// unoptimised build would keep the inline functions of the headers and of the standard library
// out of line, in code of either kind that the linker could give to both copies; so it has no
// second copy either.
#pragma once

#include <cstdint>

#include "board/board.h"

#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__) && defined(__OPTIMIZE__)
#define AI_SEARCH_V3 1
#else
#define AI_SEARCH_V3 0
#endif

// 1 when this processor can run the copy.
int16_t ai_search_v3_usable();
// While 1, as at start, ai_root_place, ai_root_move and ai_root_capture use the copy where this
// processor can run it; a test clears it to run the plain roots on the same position.
extern int16_t ai_search_v3;

#if AI_SEARCH_V3
// 1 where the copy may use PDEP, set with ai_search_v3_usable: 0 on the processors that have
// one but work it out a bit at a time, where it is slower than the tables it stands in for.
extern int16_t ai_v3_pdep;
// 1 when a processor of this vendor (the second word of CPUID 0) and signature (the first of
// CPUID 1) does a PDEP in one step: AMD's before family 19h and Hygon's take a step a bit.
int16_t ai_pdep_fast(uint32_t vendor, uint32_t signature);

// The copies; each expects an AiNoiseGuard to be alive, as its caller's is.
void ai_v3_root_place(Point* to, int16_t depth);
void ai_v3_root_move(Point* from, Point* to, int16_t depth);
void ai_v3_root_capture(Point* victim, int16_t depth);
#endif
