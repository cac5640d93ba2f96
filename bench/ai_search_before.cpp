// The search as it was before it worked on bit masks: the same tree walked over the board's
// cells, with its noise drawn round the library's ring of generator words, kept to measure the
// new one against in the same run.
#include "bench/ai_search_before.h"

#include <cstdlib>

#include "ai/search.h"

namespace {

// The library's generator state while a search runs (glibc's additive generator: a word
// "type + 5 x read position", then 31 words), else null and every draw calls rand().
constexpr int16_t RING_DEGREE = 31;
constexpr int16_t RING_SEPARATION = 3;
int32_t ring_parking[1 + RING_DEGREE] = {3};
int32_t* ring_saved;
int32_t* ring;
int16_t ring_front, ring_rear;

void ring_attach() {
#if defined(__GLIBC__)
    ring_saved = reinterpret_cast<int32_t*>(setstate(reinterpret_cast<char*>(ring_parking)));
    ring = ring_saved + 1;
    ring_rear = static_cast<int16_t>(ring_saved[0] / 5);
    ring_front = static_cast<int16_t>((ring_rear + RING_SEPARATION) % RING_DEGREE);
#endif
}

void ring_detach() {
#if defined(__GLIBC__)
    ring_saved[0] = 5 * ring_rear + 3;
    setstate(reinterpret_cast<char*>(ring_saved));
    ring = nullptr;
#endif
}

inline int ring_next() {
    if (ring == nullptr) return rand();
    uint32_t value =
        static_cast<uint32_t>(ring[ring_front]) + static_cast<uint32_t>(ring[ring_rear]);
    ring[ring_front] = static_cast<int32_t>(value);
    if (++ring_front == RING_DEGREE) ring_front = 0;
    if (++ring_rear == RING_DEGREE) ring_rear = 0;
    return static_cast<int>(value >> 1);
}

// The other two points of a point's horizontal and of its vertical mill; two cells of -1, 0 or
// +1 hold v exactly when their sum is 2v.
struct RowPartners {
    uint8_t point[POINT_COUNT][4]; // horizontal pair, then vertical pair
};

constexpr RowPartners build_row_partners() {
    RowPartners t{};
    for (int16_t row = 0; row < ROW_COUNT; row++)
        for (int16_t i = 0; i < 3; i++) {
            uint8_t* pair = t.point[mill_lines[row][i]] + (row < 8 ? 0 : 2);
            int16_t k = 0;
            for (int16_t j = 0; j < 3; j++)
                if (j != i) pair[k++] = mill_lines[row][j];
        }
    return t;
}

constexpr RowPartners row_partners = build_row_partners();

// True if the other two points of p's horizontal or vertical row hold v; Board[p] is not read.
inline int16_t in_row(int16_t v, Point p) {
    const uint8_t* q = row_partners.point[p];
    int16_t twice = static_cast<int16_t>(2 * v);
    return static_cast<int16_t>((Board[q[0]] + Board[q[1]] == twice) |
                                (Board[q[2]] + Board[q[3]] == twice));
}

template <int16_t S> constexpr int16_t MINE = S == 0 ? -1 : 1;
template <int16_t S> constexpr int16_t OTHER = 1 - S;

template <int16_t S> inline int16_t evaluate() {
    return static_cast<int16_t>(AI_PIECE_WEIGHT * (pieces_captured[OTHER<S>] - pieces_captured[S]) +
                                (ring_next() & AI_NOISE_MASK));
}

template <int16_t S> int16_t reply(int16_t d, int16_t b);

// The opponent's answer, from its own frame.
template <int16_t S> inline int16_t answer(int16_t d, int16_t b) {
    return static_cast<int16_t>(-reply<OTHER<S>>(d, b));
}

template <int16_t S> int16_t capture_ply(int16_t d, int16_t b, int16_t* made) {
    int16_t best = static_cast<int16_t>(SCORE_LOSS - d);
    int16_t found = 0;
    for (Point q = 0; q < POINT_COUNT; q++) {
        if (Board[q] != MINE<OTHER<S>> || in_row(MINE<OTHER<S>>, q)) continue;
        if (pieces_captured[OTHER<S>] >= CAPTURE_WIN_COUNT)
            return static_cast<int16_t>(SCORE_WIN + d);
        found = 1;
        pieces_captured[OTHER<S>]++;
        Board[q] = 0;
        int16_t score = d != 0 ? answer<S>(static_cast<int16_t>(d - 1), static_cast<int16_t>(-best))
                               : evaluate<S>();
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
template <int16_t S, bool PLACING>
inline int16_t after_move(Point p, int16_t d, int16_t b, int16_t best) {
    int16_t made = in_row(MINE<S>, p);
    if (!made && d == 0) return evaluate<S>();
    Board[p] = MINE<S>;
    if constexpr (PLACING) pieces_in_hand[S]--;
    int16_t score = 0;
    if (made) score = capture_ply<S>(d, b, &made);
    if (!made)
        score = d != 0 ? answer<S>(static_cast<int16_t>(d - 1), static_cast<int16_t>(-best))
                       : evaluate<S>();
    if constexpr (PLACING) pieces_in_hand[S]++;
    Board[p] = 0;
    return score;
}

template <int16_t S> int16_t place_ply(int16_t d, int16_t b) {
    int16_t best = static_cast<int16_t>(SCORE_LOSS - d);
    for (Point p = 0; p < POINT_COUNT; p++) {
        if (Board[p] != 0) continue;
        int16_t score = after_move<S, true>(p, d, b, best);
        if (score > best) best = score;
        if (score > b) return best;
    }
    return best;
}

// A piece is lifted once for all of its steps; each step only fills its destination.
template <int16_t S> int16_t move_ply(int16_t d, int16_t b) {
    int16_t best = static_cast<int16_t>(SCORE_LOSS - d);
    for (Point p = 0; p < POINT_COUNT; p++) {
        if (Board[p] != MINE<S>) continue;
        Board[p] = 0;
        for (int16_t dir = 0; dir < DIR_COUNT; dir++) {
            Point n = neighbours[dir][p];
            if (n == NO_POINT || Board[n] != 0) continue;
            int16_t score = after_move<S, false>(n, d, b, best);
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

template <int16_t S> int16_t reply(int16_t d, int16_t b) {
    return pieces_in_hand[S] != 0 ? place_ply<S>(d, b) : move_ply<S>(d, b);
}

// At the root a move is never cut off, its capture has no bound, and the answer to a move
// without a row is searched to the root's own depth.
inline int16_t root_after_move(Point p, int16_t d, int16_t best) {
    int16_t made = in_row(-1, p);
    int16_t score = 0;
    if (made) score = capture_ply<0>(d, SCORE_NO_BOUND, &made);
    if (!made) score = answer<0>(d, static_cast<int16_t>(-best));
    return score;
}

void root_place(Point* to, int16_t d) {
    int16_t best = static_cast<int16_t>(SCORE_LOSS - d);
    for (Point p = 0; p < POINT_COUNT; p++) {
        if (Board[p] != 0) continue;
        Board[p] = -1;
        pieces_in_hand[0]--;
        int16_t score = root_after_move(p, d, best);
        Board[p] = 0;
        pieces_in_hand[0]++;
        if (score > best) {
            *to = p;
            best = score;
        }
    }
}

void root_move(Point* from, Point* to, int16_t d) {
    int16_t best = static_cast<int16_t>(SCORE_LOSS - d);
    for (Point p = 0; p < POINT_COUNT; p++) {
        if (Board[p] != -1) continue;
        for (int16_t dir = 0; dir < DIR_COUNT; dir++) {
            Point n = neighbours[dir][p];
            if (n == NO_POINT || Board[n] != 0) continue;
            Board[n] = -1;
            Board[p] = 0;
            int16_t score = root_after_move(n, d, best);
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

void root_capture(Point* victim, int16_t d) {
    int16_t best = static_cast<int16_t>(SCORE_LOSS - d);
    for (Point q = 0; q < POINT_COUNT; q++) {
        if (Board[q] != 1 || in_row(1, q)) continue;
        pieces_captured[1]++;
        Board[q] = 0;
        int16_t score = d != 0 ? answer<0>(d, static_cast<int16_t>(-best)) : evaluate<0>();
        Board[q] = 1;
        pieces_captured[1]--;
        if (score > best) {
            *victim = q;
            best = score;
        }
    }
}

} // namespace

void bench_before_root_place(Point* to, int16_t depth) {
    ring_attach();
    root_place(to, depth);
    ring_detach();
}

void bench_before_root_move(Point* from, Point* to, int16_t depth) {
    ring_attach();
    root_move(from, to, depth);
    ring_detach();
}

void bench_before_root_capture(Point* victim, int16_t depth) {
    ring_attach();
    root_capture(victim, depth);
    ring_detach();
}
