// The plies of the computer's search, compiled into each file that includes this one: the
// search itself (ai/search.cpp) and its copy for newer x86-64 processors (ai/search_v3.cpp).
// Everything here has internal linkage, so that each copy keeps code of its own.
//
// Each ply is a template on the side to move, S: the search never negates the board to swap
// the frame but reads it as the frame would show it, so "the mover's pieces (-1 in the frame)"
// are the cells holding board_piece_value(S) and "counter index 0" is index S. With S = 0 that
// is the frame itself, which is what the entry points use; the choices and the draws of
// noise are exactly those of flipping. The plies are also templates on COUNTING: the game's
// entry points use them without counters, the measuring ones (ai/search_count.h) with them.
//
// Each ply is handed the masks of the mover's and the opponent's pieces and hands the child
// the masks after its move, so the board is read only once, at the root; it is still written,
// move by move, so that it always shows the line being searched. Moves are walked lowest point
// first as set bits of a mask, which is the order of generation. A ply of depth 0 makes no move at
// all: neither the mill test nor the score of a leaf depends on the piece itself.
#pragma once

#include <algorithm>
#include <bit>

#include "ai/mills.h"
#include "ai/noise.h"
#include "ai/search.h"
#include "ai/search_count.h"
#include "ai/search_v3.h"
#include "ai/steps.h"
#if AI_PLIES_PDEP
#include <immintrin.h>
#endif

namespace {

template <int16_t S> constexpr int16_t MINE = S == 0 ? -1 : 1;
template <int16_t S> constexpr int16_t OTHER = 1 - S;

Point lowest(AiMask m) {
    return static_cast<Point>(std::countr_zero(m));
}

// The open steps as one set (ai_step_set). The copy for x86-64-v3 (AI_PLIES_PDEP) spreads each
// direction's pieces out to every fourth bit with one PDEP, where the processor has a fast one, in
// place of three reads of a table.
inline AiStepSet step_set(const AiOpenings& o) {
#if AI_PLIES_PDEP
    if (ai_v3_pdep) {
        AiStepSet s{0, 0};
        for (int16_t dir = 0; dir < DIR_COUNT; dir++) {
            s.low |= _pdep_u64(o.dir[dir] & 0xFFFF, 0x1111111111111111) << dir;
            s.high |= _pdep_u32(o.dir[dir] >> 16, 0x11111111) << dir;
        }
        return s;
    }
#endif
    return ai_step_set(o);
}

template <bool COUNTING> inline void count_node() {
    if constexpr (COUNTING) ai_count_nodes++;
}

// A leaf: base is the mover's lead in pieces taken, times the weight.
template <bool COUNTING> inline int16_t leaf(int16_t base) {
    if constexpr (COUNTING) ai_count_leaves++;
    return static_cast<int16_t>(base + (ai_noise_next() & AI_NOISE_MASK));
}

template <int16_t S> inline int16_t lead() {
    return static_cast<int16_t>(AI_PIECE_WEIGHT * (pieces_captured[OTHER<S>] - pieces_captured[S]));
}

inline AiPair empty_of(AiPair mine, AiPair theirs) {
    return AI_ALL_PAIR & ~(mine | theirs);
}

// The pieces of theirs that may be taken: those in no mill.
inline AiMask victims_of(AiPair theirs) {
    return ai_low(theirs) & ~ai_mill_pieces(theirs);
}

template <bool COUNTING, int16_t S>
[[gnu::always_inline]] inline int16_t reply(int16_t d, int16_t b, AiPair mine, AiPair theirs,
                                            AiMask targets);

// What the plies of depth 0 below a ply need to know of their mover, the same for every move of
// the ply: where it could make a mill (ai_mill_targets).
template <int16_t S> inline AiMask targets_of(int16_t child_depth, AiPair pieces) {
    return child_depth == 0 ? ai_mill_targets(pieces, pieces_in_hand[S] != 0) : 0;
}

// n leaves on the same base, each one draw of noise, the best of them until one is more than b:
// a ply of depth 0 none of whose n moves makes a mill, or the n captures of a move that makes
// one. When the words of those draws are made already they are read in a row.
template <bool COUNTING>
[[gnu::always_inline]] inline int16_t leaf_run(int16_t n, int16_t b, int16_t base) {
    int16_t best = SCORE_LOSS;
    if (const uint32_t* words = ai_noise_peek(n)) {
        // In the noise alone: the ply is cut off by a leaf whose noise is more than over.
        int over = b - base, most = -1;
        const uint32_t *w = words, *end = words + n;
        while (w != end) {
            int noise = ai_noise_value(*w++) & AI_NOISE_MASK;
            most = std::max(most, noise);
            if (noise > over) break;
        }
        int16_t drawn = static_cast<int16_t>(w - words);
        ai_noise_skip(drawn);
        if constexpr (COUNTING) {
            ai_count_nodes += static_cast<uint64_t>(drawn);
            ai_count_leaves += static_cast<uint64_t>(drawn);
        }
        return n != 0 ? static_cast<int16_t>(base + most) : best;
    }
    for (int16_t i = 0; i < n; i++) {
        count_node<COUNTING>();
        int16_t score = leaf<COUNTING>(base);
        if (score > best) best = score;
        if (score > b) break;
    }
    return best;
}

// A ply of depth 0: every move is scored at once. A move that makes a mill is scored by its
// best capture, each capture at once; the pieces that may be taken are the same for every move
// of the ply, so they are found once, when the first mill is made.
template <bool COUNTING> struct LeafPly {
    int16_t b;
    int16_t base; // the mover's lead in pieces taken
    int16_t wins; // the next capture takes the opponent's seventh piece
    AiPair theirs;
    AiMask victims; // while unknown, every bit
    int16_t best = SCORE_LOSS;

    // One move; true when the ply is cut off. Compiled into the loop over the moves, which not
    // every compiler does by itself.
    [[gnu::always_inline]] bool scores(bool made) {
        count_node<COUNTING>();
        int16_t score;
        if (!made || !any_victim()) {
            score = leaf<COUNTING>(base);
        } else if (wins) {
            score = SCORE_WIN;
        } else {
            score = leaf_run<COUNTING>(ai_popcount(victims), b,
                                       static_cast<int16_t>(base + AI_PIECE_WEIGHT));
        }
        if (score > best) best = score;
        return score > b;
    }

    bool any_victim() {
        if (victims == ~AiMask{0}) victims = victims_of(theirs);
        return victims != 0;
    }
};

template <bool COUNTING, int16_t S> LeafPly<COUNTING> leaf_ply(int16_t b, AiPair theirs) {
    return {b, lead<S>(), pieces_captured[OTHER<S>] >= CAPTURE_WIN_COUNT, theirs, ~AiMask{0}};
}

// A ply of depth 0 where some move makes a mill, kept out of line, so that the plies that make
// none carry nothing of it. The placements that make no mill, between those that do, are scored
// as runs of leaves; the steps are scored one by one.
template <bool COUNTING, int16_t S>
[[gnu::noinline]] int16_t leaf_place_mills(int16_t b, AiPair mine, AiPair theirs, AiMask mills) {
    LeafPly<COUNTING> ply = leaf_ply<COUNTING, S>(b, theirs);
    AiMask rest = ai_low(empty_of(mine, theirs));
    for (;;) {
        AiMask before = mills != 0 ? rest & ((mills & (~mills + 1)) - 1) : rest;
        int16_t run = leaf_run<COUNTING>(ai_popcount(before), b, ply.base);
        if (run > ply.best) ply.best = run;
        if (run > b || mills == 0) return ply.best;
        if (ply.scores(true)) return ply.best;
        rest &= ~before & ~(mills & (~mills + 1));
        mills &= mills - 1;
    }
}

template <bool COUNTING, int16_t S>
[[gnu::noinline]] int16_t leaf_move_mills(int16_t b, AiPair mine, AiPair theirs) {
    LeafPly<COUNTING> ply = leaf_ply<COUNTING, S>(b, theirs);
    auto step = [&](Point p, int16_t dir) __attribute__((always_inline)) {
        return ply.scores(ai_mill_made_across(mine, dir, ai_step_table.to[dir][p]));
    };
    ai_walk_steps(step_set(ai_openings(mine, empty_of(mine, theirs))), step);
    return ply.best;
}

template <bool COUNTING, int16_t S>
[[gnu::always_inline]] inline int16_t leaf_place_ply(int16_t b, AiPair mine, AiPair theirs,
                                                     AiMask targets) {
    AiMask empty = ai_low(empty_of(mine, theirs));
    if ((empty & targets) != 0)
        return leaf_place_mills<COUNTING, S>(b, mine, theirs, empty & targets);
    return leaf_run<COUNTING>(ai_popcount(empty), b, lead<S>());
}

template <bool COUNTING, int16_t S>
[[gnu::always_inline]] inline int16_t leaf_move_ply(int16_t b, AiPair mine, AiPair theirs,
                                                    AiMask targets) {
    AiPair empty = empty_of(mine, theirs);
    if ((ai_low(empty) & targets) != 0) return leaf_move_mills<COUNTING, S>(b, mine, theirs);
    return leaf_run<COUNTING>(ai_step_count(mine, empty), b, lead<S>());
}

// The mover's best capture of victims (never none); mine already holds the piece that made the
// mill.
template <bool COUNTING, int16_t S>
int16_t capture_ply(int16_t d, int16_t b, AiPair mine, AiPair theirs, AiMask victims) {
    if (pieces_captured[OTHER<S>] >= CAPTURE_WIN_COUNT) return static_cast<int16_t>(SCORE_WIN + d);
    if (d == 0)
        return leaf_run<COUNTING>(ai_popcount(victims), b,
                                  static_cast<int16_t>(lead<S>() + AI_PIECE_WEIGHT));
    int16_t best = static_cast<int16_t>(SCORE_LOSS - d);
    int16_t child = static_cast<int16_t>(d - 1);
    for (AiMask v = victims; v != 0; v &= v - 1) {
        Point q = lowest(v);
        count_node<COUNTING>();
        pieces_captured[OTHER<S>]++;
        Board[q] = 0;
        AiPair left = theirs & ~ai_mill_table.pair[q];
        int16_t score = static_cast<int16_t>(-reply<COUNTING, OTHER<S>>(
            child, static_cast<int16_t>(-best), left, mine, targets_of<OTHER<S>>(child, left)));
        Board[q] = MINE<OTHER<S>>;
        pieces_captured[OTHER<S>]--;
        if (score > best) best = score;
        if (score > b) return best;
    }
    return best;
}

// The score of the mover's placement or step, the move already made on the board and in mine:
// its capture if it made a mill, else the opponent's best answer.
template <bool COUNTING, int16_t S>
[[gnu::always_inline]] inline int16_t after_move(int16_t d, int16_t b, int16_t child_bound,
                                                 AiPair mine, AiPair theirs, AiMask targets,
                                                 int16_t made) {
    AiMask victims = made ? victims_of(theirs) : 0;
    if (victims != 0) return capture_ply<COUNTING, S>(d, b, mine, theirs, victims);
    return static_cast<int16_t>(-reply<COUNTING, OTHER<S>>(static_cast<int16_t>(d - 1), child_bound,
                                                           theirs, mine, targets));
}

// The inner plies are functions of their own in both copies, so that the copies differ only in
// their instructions: left to itself GCC compiled them into inner_reply for x86-64-v3 alone,
// and that copy stepped more slowly than the plain one.
template <bool COUNTING, int16_t S>
[[gnu::noinline]] int16_t place_ply(int16_t d, int16_t b, AiPair mine, AiPair theirs) {
    int16_t best = static_cast<int16_t>(SCORE_LOSS - d);
    AiMask targets = targets_of<OTHER<S>>(static_cast<int16_t>(d - 1), theirs);
    for (AiMask e = ai_low(empty_of(mine, theirs)); e != 0; e &= e - 1) {
        Point p = lowest(e);
        count_node<COUNTING>();
        Board[p] = MINE<S>;
        pieces_in_hand[S]--;
        int16_t score =
            after_move<COUNTING, S>(d, b, static_cast<int16_t>(-best), mine | ai_mill_table.pair[p],
                                    theirs, targets, ai_mill_made(mine, p));
        pieces_in_hand[S]++;
        Board[p] = 0;
        if (score > best) best = score;
        if (score > b) return best;
    }
    return best;
}

template <bool COUNTING, int16_t S>
[[gnu::noinline]] int16_t move_ply(int16_t d, int16_t b, AiPair mine, AiPair theirs) {
    int16_t best = static_cast<int16_t>(SCORE_LOSS - d);
    AiMask targets = targets_of<OTHER<S>>(static_cast<int16_t>(d - 1), theirs);
    ai_walk_steps(
        step_set(ai_openings(mine, empty_of(mine, theirs))),
        [&](Point p, int16_t dir) __attribute__((always_inline)) {
            Point n = ai_step_table.to[dir][p];
            count_node<COUNTING>();
            Board[n] = MINE<S>;
            Board[p] = 0;
            int16_t score =
                after_move<COUNTING, S>(d, b, static_cast<int16_t>(-best),
                                        (mine & ~ai_mill_table.pair[p]) | ai_mill_table.pair[n],
                                        theirs, targets, ai_mill_made_across(mine, dir, n));
            Board[p] = MINE<S>;
            Board[n] = 0;
            if (score > best) best = score;
            return score > b;
        });
    return best;
}

template <bool COUNTING, int16_t S>
int16_t inner_reply(int16_t d, int16_t b, AiPair mine, AiPair theirs) {
    return pieces_in_hand[S] != 0 ? place_ply<COUNTING, S>(d, b, mine, theirs)
                                  : move_ply<COUNTING, S>(d, b, mine, theirs);
}

// Decided where it is called, so that a leaf ply is entered without the inner plies' frame.
template <bool COUNTING, int16_t S>
[[gnu::always_inline]] inline int16_t reply(int16_t d, int16_t b, AiPair mine, AiPair theirs,
                                            AiMask targets) {
    if (d != 0) return inner_reply<COUNTING, S>(d, b, mine, theirs);
    return pieces_in_hand[S] != 0 ? leaf_place_ply<COUNTING, S>(b, mine, theirs, targets)
                                  : leaf_move_ply<COUNTING, S>(b, mine, theirs, targets);
}

// The pieces that the board shows as v.
AiPair pieces_of(int16_t v) {
    AiPair m = 0;
    for (Point p = 0; p < POINT_COUNT; p++)
        if (Board[p] == v) m |= ai_mill_table.pair[p];
    return m;
}

// At the root a move is never cut off, its capture has no bound, and the answer to a move
// without a mill is searched to the root's own depth.
template <bool COUNTING>
inline int16_t root_after_move(int16_t d, int16_t best, AiPair mine, AiPair theirs, int16_t made) {
    AiMask victims = made ? victims_of(theirs) : 0;
    if (victims != 0) return capture_ply<COUNTING, 0>(d, SCORE_NO_BOUND, mine, theirs, victims);
    return static_cast<int16_t>(-reply<COUNTING, 1>(d, static_cast<int16_t>(-best), theirs, mine,
                                                    targets_of<1>(d, theirs)));
}

template <bool COUNTING> int16_t root_place(Point* to, int16_t d) {
    AiPair mine = pieces_of(-1), theirs = pieces_of(1);
    int16_t best = static_cast<int16_t>(SCORE_LOSS - d);
    for (AiMask e = ai_low(empty_of(mine, theirs)); e != 0; e &= e - 1) {
        Point p = lowest(e);
        count_node<COUNTING>();
        Board[p] = -1;
        pieces_in_hand[0]--;
        int16_t score = root_after_move<COUNTING>(d, best, mine | ai_mill_table.pair[p], theirs,
                                                  ai_mill_made(mine, p));
        Board[p] = 0;
        pieces_in_hand[0]++;
        if (score > best) {
            *to = p;
            best = score;
        }
    }
    return best;
}

template <bool COUNTING> int16_t root_move(Point* from, Point* to, int16_t d) {
    AiPair mine = pieces_of(-1), theirs = pieces_of(1);
    int16_t best = static_cast<int16_t>(SCORE_LOSS - d);
    ai_walk_steps(
        step_set(ai_openings(mine, empty_of(mine, theirs))),
        [&](Point p, int16_t dir) __attribute__((always_inline)) {
            Point n = ai_step_table.to[dir][p];
            count_node<COUNTING>();
            Board[n] = -1;
            Board[p] = 0;
            int16_t score = root_after_move<COUNTING>(
                d, best, (mine & ~ai_mill_table.pair[p]) | ai_mill_table.pair[n], theirs,
                ai_mill_made_across(mine, dir, n));
            Board[p] = -1;
            Board[n] = 0;
            if (score > best) {
                *from = p;
                *to = n;
                best = score;
            }
            return false;
        });
    return best;
}

template <bool COUNTING> int16_t root_capture(Point* victim, int16_t d) {
    AiPair mine = pieces_of(-1), theirs = pieces_of(1);
    int16_t best = static_cast<int16_t>(SCORE_LOSS - d);
    for (AiMask v = victims_of(theirs); v != 0; v &= v - 1) {
        Point q = lowest(v);
        count_node<COUNTING>();
        pieces_captured[1]++;
        Board[q] = 0;
        int16_t score =
            d != 0 ? static_cast<int16_t>(-reply<COUNTING, 1>(
                         d, static_cast<int16_t>(-best), theirs & ~ai_mill_table.pair[q], mine, 0))
                   : leaf<COUNTING>(lead<0>());
        Board[q] = 1;
        pieces_captured[1]--;
        if (score > best) {
            *victim = q;
            best = score;
        }
    }
    return best;
}

} // namespace
