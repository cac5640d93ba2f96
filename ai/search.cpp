// Negamax with a single bound, in place on the live position.
//
// Each ply is a template on the side to move, S: the search never negates the board to swap
// the frame but reads it as the frame would show it, so "the mover's pieces (-1 in the frame)"
// are the cells holding board_piece_value(S) and "counter index 0" is index S. With S = 0 that
// is the frame itself, which is what the entry points below use; the choices and the draws of
// noise are exactly those of flipping. The plies are also templates on COUNTING: the game's
// entry points use them without counters, the measuring ones (ai/search_count.h) with them.
#include "ai/search.h"

#include "ai/noise.h"
#include "ai/rows.h"
#include "ai/search_count.h"

uint64_t ai_count_nodes;
uint64_t ai_count_leaves;

namespace {

template <int16_t S> constexpr int16_t MINE = S == 0 ? -1 : 1;
template <int16_t S> constexpr int16_t OTHER = 1 - S;

template <bool COUNTING> inline void count_node() {
    if constexpr (COUNTING) ai_count_nodes++;
}

template <bool COUNTING, int16_t S> inline int16_t evaluate() {
    if constexpr (COUNTING) ai_count_leaves++;
    return static_cast<int16_t>(AI_PIECE_WEIGHT * (pieces_captured[OTHER<S>] - pieces_captured[S]) +
                                (ai_noise_next() & AI_NOISE_MASK));
}

template <bool COUNTING, int16_t S> int16_t reply(int16_t d, int16_t b);

// The opponent's answer, from its own frame.
template <bool COUNTING, int16_t S> inline int16_t answer(int16_t d, int16_t b) {
    return static_cast<int16_t>(-reply<COUNTING, OTHER<S>>(d, b));
}

template <bool COUNTING, int16_t S> int16_t capture_ply(int16_t d, int16_t b, int16_t* made) {
    int16_t best = static_cast<int16_t>(SCORE_LOSS - d);
    int16_t found = 0;
    for (Point q = 0; q < POINT_COUNT; q++) {
        if (Board[q] != MINE<OTHER<S>> || ai_in_row(MINE<OTHER<S>>, q)) continue;
        if (pieces_captured[OTHER<S>] >= CAPTURE_WIN_COUNT)
            return static_cast<int16_t>(SCORE_WIN + d);
        found = 1;
        count_node<COUNTING>();
        pieces_captured[OTHER<S>]++;
        Board[q] = 0;
        int16_t score =
            d != 0 ? answer<COUNTING, S>(static_cast<int16_t>(d - 1), static_cast<int16_t>(-best))
                   : evaluate<COUNTING, S>();
        Board[q] = MINE<OTHER<S>>;
        pieces_captured[OTHER<S>]--;
        if (score > best) best = score;
        if (score > b) return best;
    }
    if (!found) *made = 0;
    return best;
}

// The score of the mover's placement or step onto the empty point p (for a step, the point
// left is already empty): its capture if it makes a row, else the opponent's best answer, or
// the position itself at depth 0. Neither the row test nor the evaluation reads Board[p], so a
// leaf without a row is scored without making the move at all.
template <bool COUNTING, int16_t S, bool PLACING>
inline int16_t after_move(Point p, int16_t d, int16_t b, int16_t best) {
    int16_t made = ai_in_row(MINE<S>, p);
    if (!made && d == 0) return evaluate<COUNTING, S>();
    Board[p] = MINE<S>;
    if constexpr (PLACING) pieces_in_hand[S]--;
    int16_t score = 0;
    if (made) score = capture_ply<COUNTING, S>(d, b, &made);
    if (!made)
        score = d != 0
                    ? answer<COUNTING, S>(static_cast<int16_t>(d - 1), static_cast<int16_t>(-best))
                    : evaluate<COUNTING, S>();
    if constexpr (PLACING) pieces_in_hand[S]++;
    Board[p] = 0;
    return score;
}

template <bool COUNTING, int16_t S> int16_t place_ply(int16_t d, int16_t b) {
    int16_t best = static_cast<int16_t>(SCORE_LOSS - d);
    for (Point p = 0; p < POINT_COUNT; p++) {
        if (Board[p] != 0) continue;
        count_node<COUNTING>();
        int16_t score = after_move<COUNTING, S, true>(p, d, b, best);
        if (score > best) best = score;
        if (score > b) return best;
    }
    return best;
}

// A piece is lifted once for all of its steps; each step only fills its destination.
template <bool COUNTING, int16_t S> int16_t move_ply(int16_t d, int16_t b) {
    int16_t best = static_cast<int16_t>(SCORE_LOSS - d);
    for (Point p = 0; p < POINT_COUNT; p++) {
        if (Board[p] != MINE<S>) continue;
        Board[p] = 0;
        for (int16_t dir = 0; dir < DIR_COUNT; dir++) {
            Point n = neighbours[dir][p];
            if (n == NO_POINT || Board[n] != 0) continue;
            count_node<COUNTING>();
            int16_t score = after_move<COUNTING, S, false>(n, d, b, best);
            if (score > best) best = score;
            if (score > b) {
                Board[p] = MINE<S>;
                return best;
            }
        }
        Board[p] = MINE<S>;
    }
    return best;
}

template <bool COUNTING, int16_t S> int16_t reply(int16_t d, int16_t b) {
    return pieces_in_hand[S] != 0 ? place_ply<COUNTING, S>(d, b) : move_ply<COUNTING, S>(d, b);
}

// At the root a move is never cut off, its capture has no bound, and the answer to a move
// without a row is searched to the root's own depth.
template <bool COUNTING> inline int16_t root_after_move(Point p, int16_t d, int16_t best) {
    int16_t made = ai_in_row(-1, p);
    int16_t score = 0;
    if (made) score = capture_ply<COUNTING, 0>(d, SCORE_NO_BOUND, &made);
    if (!made) score = answer<COUNTING, 0>(d, static_cast<int16_t>(-best));
    return score;
}

template <bool COUNTING> void root_place(Point* to, int16_t d) {
    int16_t best = static_cast<int16_t>(SCORE_LOSS - d);
    for (Point p = 0; p < POINT_COUNT; p++) {
        if (Board[p] != 0) continue;
        count_node<COUNTING>();
        Board[p] = -1;
        pieces_in_hand[0]--;
        int16_t score = root_after_move<COUNTING>(p, d, best);
        Board[p] = 0;
        pieces_in_hand[0]++;
        if (score > best) {
            *to = p;
            best = score;
        }
    }
}

template <bool COUNTING> void root_move(Point* from, Point* to, int16_t d) {
    int16_t best = static_cast<int16_t>(SCORE_LOSS - d);
    for (Point p = 0; p < POINT_COUNT; p++) {
        if (Board[p] != -1) continue;
        for (int16_t dir = 0; dir < DIR_COUNT; dir++) {
            Point n = neighbours[dir][p];
            if (n == NO_POINT || Board[n] != 0) continue;
            count_node<COUNTING>();
            Board[n] = -1;
            Board[p] = 0;
            int16_t score = root_after_move<COUNTING>(n, d, best);
            Board[p] = -1;
            Board[n] = 0;
            if (score > best) {
                *from = p;
                *to = n;
                best = score;
            }
        }
    }
}

template <bool COUNTING> void root_capture(Point* victim, int16_t d) {
    int16_t best = static_cast<int16_t>(SCORE_LOSS - d);
    for (Point q = 0; q < POINT_COUNT; q++) {
        if (Board[q] != 1 || ai_in_row(1, q)) continue;
        count_node<COUNTING>();
        pieces_captured[1]++;
        Board[q] = 0;
        int16_t score =
            d != 0 ? answer<COUNTING, 0>(d, static_cast<int16_t>(-best)) : evaluate<COUNTING, 0>();
        Board[q] = 1;
        pieces_captured[1]--;
        if (score > best) {
            *victim = q;
            best = score;
        }
    }
}

} // namespace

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
    ai_noise_attach();
    int16_t score = evaluate<false, 0>();
    ai_noise_detach();
    return score;
}

int16_t ai_place_ply(int16_t depth, int16_t bound) {
    ai_noise_attach();
    int16_t score = place_ply<false, 0>(depth, bound);
    ai_noise_detach();
    return score;
}

int16_t ai_move_ply(int16_t depth, int16_t bound) {
    ai_noise_attach();
    int16_t score = move_ply<false, 0>(depth, bound);
    ai_noise_detach();
    return score;
}

int16_t ai_capture_ply(int16_t depth, int16_t bound, int16_t* made) {
    ai_noise_attach();
    int16_t score = capture_ply<false, 0>(depth, bound, made);
    ai_noise_detach();
    return score;
}

int16_t ai_reply(int16_t depth, int16_t bound) {
    ai_noise_attach();
    int16_t score = reply<false, 0>(depth, bound);
    ai_noise_detach();
    return score;
}

void ai_root_place(Point* to, int16_t depth) {
    ai_noise_attach();
    root_place<false>(to, depth);
    ai_noise_detach();
}

void ai_root_move(Point* from, Point* to, int16_t depth) {
    ai_noise_attach();
    root_move<false>(from, to, depth);
    ai_noise_detach();
}

void ai_root_capture(Point* victim, int16_t depth) {
    ai_noise_attach();
    root_capture<false>(victim, depth);
    ai_noise_detach();
}

void ai_count_root_place(Point* to, int16_t depth) {
    ai_noise_attach();
    root_place<true>(to, depth);
    ai_noise_detach();
}

void ai_count_root_move(Point* from, Point* to, int16_t depth) {
    ai_noise_attach();
    root_move<true>(from, to, depth);
    ai_noise_detach();
}

void ai_count_root_capture(Point* victim, int16_t depth) {
    ai_noise_attach();
    root_capture<true>(victim, depth);
    ai_noise_detach();
}
