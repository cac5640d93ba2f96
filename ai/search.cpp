// Negamax with a single bound, in place on the live position.
//
// Each ply is written once as a template on COUNTING: the game's entry points use the
// instantiation without counters, the measuring ones (ai/search_count.h) the one with them.
#include "ai/search.h"

#include <cstdlib>

#include "ai/search_count.h"

uint64_t ai_count_nodes;
uint64_t ai_count_leaves;

namespace {

inline void flip()
{
    board_negate(Board);
    int16_t t = pieces_captured[0];
    pieces_captured[0] = pieces_captured[1];
    pieces_captured[1] = t;
    t = pieces_in_hand[0];
    pieces_in_hand[0] = pieces_in_hand[1];
    pieces_in_hand[1] = t;
}

template <bool COUNTING> inline void count_node()
{
    if constexpr (COUNTING) ai_count_nodes++;
}

template <bool COUNTING> inline int16_t evaluate()
{
    if constexpr (COUNTING) ai_count_leaves++;
    return static_cast<int16_t>(AI_PIECE_WEIGHT * (pieces_captured[1] - pieces_captured[0]) +
                                (rand() & AI_NOISE_MASK));
}

template <bool COUNTING> int16_t reply(int16_t d, int16_t b);

// The opponent's answer one ply down, from its own frame.
template <bool COUNTING> inline int16_t answer(int16_t d, int16_t b)
{
    flip();
    int16_t score = static_cast<int16_t>(-reply<COUNTING>(d, b));
    flip();
    return score;
}

template <bool COUNTING> int16_t capture_ply(int16_t d, int16_t b, int16_t *made)
{
    int16_t best = static_cast<int16_t>(SCORE_LOSS - d);
    int16_t found = 0;
    for (Point q = 0; q < POINT_COUNT; q++) {
        if (Board[q] != 1 || board_in_row(SIDE_HUMAN, q)) continue;
        if (pieces_captured[1] >= CAPTURE_WIN_COUNT) return static_cast<int16_t>(SCORE_WIN + d);
        found = 1;
        count_node<COUNTING>();
        pieces_captured[1]++;
        Board[q] = 0;
        int16_t score = d != 0 ? answer<COUNTING>(static_cast<int16_t>(d - 1),
                                                  static_cast<int16_t>(-best))
                               : evaluate<COUNTING>();
        Board[q] = 1;
        pieces_captured[1]--;
        if (score > best) best = score;
        if (score > b) return best;
    }
    if (!found) *made = 0;
    return best;
}

// The score of a move just made that filled point p: its capture if it made a row, else the
// opponent's best answer, or the position itself at depth 0.
template <bool COUNTING> inline int16_t after_move(Point p, int16_t d, int16_t b, int16_t best)
{
    int16_t made = board_in_row(SIDE_COMPUTER, p);
    int16_t score = 0;
    if (made) score = capture_ply<COUNTING>(d, b, &made);
    if (!made)
        score = d != 0 ? answer<COUNTING>(static_cast<int16_t>(d - 1), static_cast<int16_t>(-best))
                       : evaluate<COUNTING>();
    return score;
}

template <bool COUNTING> int16_t place_ply(int16_t d, int16_t b)
{
    int16_t best = static_cast<int16_t>(SCORE_LOSS - d);
    for (Point p = 0; p < POINT_COUNT; p++) {
        if (Board[p] != 0) continue;
        count_node<COUNTING>();
        Board[p] = -1;
        pieces_in_hand[0]--;
        int16_t score = after_move<COUNTING>(p, d, b, best);
        Board[p] = 0;
        pieces_in_hand[0]++;
        if (score > best) best = score;
        if (score > b) return best;
    }
    return best;
}

template <bool COUNTING> int16_t move_ply(int16_t d, int16_t b)
{
    int16_t best = static_cast<int16_t>(SCORE_LOSS - d);
    for (Point p = 0; p < POINT_COUNT; p++) {
        if (Board[p] != -1) continue;
        for (int16_t dir = 0; dir < DIR_COUNT; dir++) {
            Point n = neighbours[dir][p];
            if (n == NO_POINT || Board[n] != 0) continue;
            count_node<COUNTING>();
            Board[n] = -1;
            Board[p] = 0;
            int16_t score = after_move<COUNTING>(n, d, b, best);
            Board[p] = -1;
            Board[n] = 0;
            if (score > best) best = score;
            if (score > b) return best;
        }
    }
    return best;
}

template <bool COUNTING> int16_t reply(int16_t d, int16_t b)
{
    return pieces_in_hand[0] != 0 ? place_ply<COUNTING>(d, b) : move_ply<COUNTING>(d, b);
}

// At the root a move is never cut off, its capture has no bound, and the answer to a move
// without a row is searched to the root's own depth.
template <bool COUNTING> inline int16_t root_after_move(Point p, int16_t d, int16_t best)
{
    int16_t made = board_in_row(SIDE_COMPUTER, p);
    int16_t score = 0;
    if (made) score = capture_ply<COUNTING>(d, SCORE_NO_BOUND, &made);
    if (!made) score = answer<COUNTING>(d, static_cast<int16_t>(-best));
    return score;
}

template <bool COUNTING> void root_place(Point *to, int16_t d)
{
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

template <bool COUNTING> void root_move(Point *from, Point *to, int16_t d)
{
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

template <bool COUNTING> void root_capture(Point *victim, int16_t d)
{
    int16_t best = static_cast<int16_t>(SCORE_LOSS - d);
    for (Point q = 0; q < POINT_COUNT; q++) {
        if (Board[q] != 1 || board_in_row(SIDE_HUMAN, q)) continue;
        count_node<COUNTING>();
        pieces_captured[1]++;
        Board[q] = 0;
        int16_t score = d != 0 ? answer<COUNTING>(d, static_cast<int16_t>(-best)) : evaluate<COUNTING>();
        Board[q] = 1;
        pieces_captured[1]--;
        if (score > best) {
            *victim = q;
            best = score;
        }
    }
}

}  // namespace

void ai_flip() { flip(); }
int16_t ai_evaluate() { return evaluate<false>(); }
int16_t ai_place_ply(int16_t depth, int16_t bound) { return place_ply<false>(depth, bound); }
int16_t ai_move_ply(int16_t depth, int16_t bound) { return move_ply<false>(depth, bound); }
int16_t ai_capture_ply(int16_t depth, int16_t bound, int16_t *made)
{
    return capture_ply<false>(depth, bound, made);
}
int16_t ai_reply(int16_t depth, int16_t bound) { return reply<false>(depth, bound); }

void ai_root_place(Point *to, int16_t depth) { root_place<false>(to, depth); }
void ai_root_move(Point *from, Point *to, int16_t depth) { root_move<false>(from, to, depth); }
void ai_root_capture(Point *victim, int16_t depth) { root_capture<false>(victim, depth); }

void ai_count_root_place(Point *to, int16_t depth) { root_place<true>(to, depth); }
void ai_count_root_move(Point *from, Point *to, int16_t depth) { root_move<true>(from, to, depth); }
void ai_count_root_capture(Point *victim, int16_t depth) { root_capture<true>(victim, depth); }
