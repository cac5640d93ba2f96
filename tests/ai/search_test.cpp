// The computer's search: what its scores mean, its ties, and that it plays exactly the plain
// algorithm, leaving the position untouched.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <random>
#include <utility>
#include <vector>

#include "ai/mills.h"
#include "ai/noise.h"
#include "ai/search.h"
#include "ai/search_count.h"
#include "ai/search_v3.h"
#include "ai/steps.h"
#include "board/board.h"

#include "position_fixture.h"

namespace {

struct Position {
    int16_t board[POINT_COUNT];
    int16_t in_hand[2], captured[2];
};

Position position_now() {
    Position p;
    std::memcpy(p.board, Board, sizeof Board);
    std::memcpy(p.in_hand, pieces_in_hand, sizeof pieces_in_hand);
    std::memcpy(p.captured, pieces_captured, sizeof pieces_captured);
    return p;
}

void position_restore(const Position& p) {
    std::memcpy(Board, p.board, sizeof Board);
    std::memcpy(pieces_in_hand, p.in_hand, sizeof pieces_in_hand);
    std::memcpy(pieces_captured, p.captured, sizeof pieces_captured);
}

bool position_same(const Position& a, const Position& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// The score the root gives a step that makes no row: the human's answer searched to depth d.
int16_t root_score_of_step(Point from, Point to, int16_t d) {
    Board[to] = -1;
    Board[from] = 0;
    ai_flip();
    int16_t score = static_cast<int16_t>(-ai_reply(d, static_cast<int16_t>(-(SCORE_LOSS - d))));
    ai_flip();
    Board[from] = -1;
    Board[to] = 0;
    return score;
}

// The score the root gives a placement or step that makes a row: its capture, without a bound.
int16_t root_score_of_row(Point from, Point to, int16_t d, int16_t* made) {
    Board[to] = -1;
    if (from == POINT_IN_HAND)
        pieces_in_hand[0]--;
    else
        Board[from] = 0;
    *made = board_in_row(SIDE_COMPUTER, to);
    int16_t score = *made ? ai_capture_ply(d, SCORE_NO_BOUND, made) : 0;
    if (from == POINT_IN_HAND)
        pieces_in_hand[0]++;
    else
        Board[from] = -1;
    Board[to] = 0;
    return score;
}

// How many noise numbers a call drew: the generator is reset before and read after.
template <class F> int16_t noise_draws(F call) {
    srand(1);
    std::vector<int> fresh;
    for (int i = 0; i < 1000; i++)
        fresh.push_back(rand());
    srand(1);
    call();
    int next = rand();
    for (int16_t i = 0; i < 1000; i++)
        if (fresh[i] == next) return i;
    return -1;
}

TEST(AiSearch, BlockingTheHumanBeatsTheWinningCapture) {
    // The human (0 1 9, six lost) is walled in but for 21; 22 -> 21 blocks it, 11 -> 15 makes
    // row 5 and would take the seventh piece; the capture comes first in generation order.
    const char* cells = "oox.x....oxx....xx....x.";
    for (int16_t d = 0; d <= 4; d++) {
        SCOPED_TRACE(d);
        set_board(cells);
        ASSERT_EQ(pieces_captured[SIDE_HUMAN], 6);
        Position before = position_now();
        EXPECT_EQ(root_score_of_step(22, 21, d), 32000 + d);
        int16_t made = 0;
        EXPECT_EQ(root_score_of_row(11, 15, d, &made), 30000 + d);
        EXPECT_EQ(made, 1);
        Point from = NO_POINT, to = NO_POINT;
        ai_root_move(&from, &to, d);
        EXPECT_EQ(from, 22);
        EXPECT_EQ(to, 21);
        EXPECT_TRUE(position_same(before, position_now()));
    }
}

TEST(AiSearch, RowWithEveryHumanPieceInARowCountsAsNoRow) {
    // 23 -> 14 makes row 4 and walls the human in; all six human pieces are in rows 0 and 1, so
    // nothing can be taken and the step is judged by the human's (missing) answer.
    const char* cells = "oooooo.x.xx.xx.........x";
    for (int16_t d = 0; d <= 3; d++) {
        SCOPED_TRACE(d);
        set_board(cells);
        int16_t made = 0;
        int16_t draws = noise_draws([&] { root_score_of_row(23, 14, d, &made); });
        EXPECT_EQ(made, 0);
        EXPECT_EQ(draws, 0);
        EXPECT_EQ(root_score_of_step(23, 14, d), 32000 + d);
        Point from = NO_POINT, to = NO_POINT;
        ai_root_move(&from, &to, d);
        EXPECT_EQ(from, 23);
        EXPECT_EQ(to, 14);
    }
}

TEST(AiSearch, WinTestComesBeforeEachCaptureOnly) {
    // Six human pieces lost: a row with a piece to take wins at once without a draw of noise.
    set_board("x.x......o.....o.o......", 1, 0);
    int16_t made = 0, score = 0;
    int16_t draws = noise_draws([&] { score = root_score_of_row(POINT_IN_HAND, 1, 3, &made); });
    EXPECT_EQ(score, 30000 + 3);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(draws, 0);
    Point to = NO_POINT;
    ai_root_place(&to, 2);
    EXPECT_EQ(to, 1);
}

TEST(AiSearch, DepthZeroJudgesPlainMovesAfterTheHumanReply) {
    // The human holds 0 and 1 and threatens row 0; placing anywhere but 2 lets it take a piece.
    set_board("oo......................", 9, 7);
    for (Point p : {5, 23}) {
        Board[p] = -1;
        pieces_in_hand[0]--;
        ai_flip();
        int16_t score = static_cast<int16_t>(-ai_reply(0, 32000));
        ai_flip();
        Board[p] = 0;
        pieces_in_hand[0]++;
        EXPECT_GE(score, -128 - 63) << p;
        EXPECT_LE(score, -128) << p;
    }
    Point to = NO_POINT;
    ai_root_place(&to, 0);
    EXPECT_EQ(to, 2);
}

TEST(AiSearch, DepthZeroJudgesRowMovesByTheCaptureAlone) {
    // Placing on 5 completes row 1; the human's threat on row 0 is not looked at.
    set_board("oo.xx...................", 7, 7);
    int16_t made = 0, score = 0;
    int16_t draws = noise_draws([&] { score = root_score_of_row(POINT_IN_HAND, 5, 0, &made); });
    EXPECT_EQ(made, 1);
    EXPECT_EQ(draws, 2); // one for each human piece that may be taken
    EXPECT_GE(score, 128);
    EXPECT_LE(score, 128 + 63);
    Point to = NO_POINT;
    ai_root_place(&to, 0);
    EXPECT_EQ(to, 5);
}

struct TieCase {
    const char* name;
    const char* cells;
    int16_t computer_in_hand;
    Point from, to; // the first of the equal best moves
};

TEST(AiSearch, TiesGoToTheFirstMoveInGenerationOrder) {
    const TieCase cases[] = {
        // Placing on 1 or on 22 both take the human's seventh piece.
        {"lower point of two winning placements", "x.x.......o..o..o....x.x", 5, POINT_IN_HAND, 1},
        // 4 -> 1 and 4 -> 7 both win; up comes before down.
        {"up before down", "x.x.x.x.x....o..o..o....", 0, 4, 1},
        // 13 -> 14 and 23 -> 14 both wall the human in; the lower point comes first.
        {"lower point of two blocks", "ooo.x....x...x.........x", 0, 13, 14},
    };
    for (const TieCase& c : cases) {
        for (int16_t d = 0; d <= 2; d++) {
            SCOPED_TRACE(testing::Message() << c.name << ", depth " << d);
            set_board(c.cells, c.computer_in_hand);
            ASSERT_LE(pieces_captured[SIDE_HUMAN], 6);
            Point from = POINT_IN_HAND, to = NO_POINT;
            if (c.computer_in_hand)
                ai_root_place(&to, d);
            else
                ai_root_move(&from, &to, d);
            EXPECT_EQ(from, c.from);
            EXPECT_EQ(to, c.to);
        }
    }
}

TEST(AiSearch, ThreePiecesOnlyStep) {
    // 23 -> 2 would complete row 0 and win; with three pieces the computer still only steps.
    set_board("xx......o.....o.o......x");
    ASSERT_EQ(pieces_captured[SIDE_HUMAN], 6);
    for (int16_t d = 0; d <= 4; d++) {
        Point from = NO_POINT, to = NO_POINT;
        ai_root_move(&from, &to, d);
        EXPECT_EQ(board_can_step(SIDE_COMPUTER, from, to), 1) << d << ": " << from << " -> " << to;
    }
}

// The algorithm exactly as it is written down, without any care for speed, to hold the
// optimised search to the same choices, the same scores, the same draws of noise and the same
// tree: it counts the moves it makes (placements, steps, captures) and the positions it scores.
struct RefCounts {
    uint64_t nodes = 0, leaves = 0;
};
RefCounts ref_counts;

int16_t ref_reply(int16_t d, int16_t b);

void ref_flip() {
    board_negate(Board);
    std::swap(pieces_captured[0], pieces_captured[1]);
    std::swap(pieces_in_hand[0], pieces_in_hand[1]);
}

int16_t ref_evaluate() {
    ref_counts.leaves++;
    return static_cast<int16_t>(128 * (pieces_captured[1] - pieces_captured[0]) + (rand() & 63));
}

int16_t ref_answer(int16_t d, int16_t b) {
    ref_flip();
    int16_t s = static_cast<int16_t>(-ref_reply(d, b));
    ref_flip();
    return s;
}

int16_t ref_capture_ply(int16_t d, int16_t b, int16_t* made) {
    int16_t best = static_cast<int16_t>(-32000 - d);
    bool found = false;
    for (Point q = 0; q < 24; q++) {
        if (Board[q] != 1 || board_in_row(SIDE_HUMAN, q)) continue;
        if (pieces_captured[1] >= 6) return static_cast<int16_t>(30000 + d);
        found = true;
        ref_counts.nodes++;
        pieces_captured[1]++;
        Board[q] = 0;
        int16_t s = d != 0 ? ref_answer(static_cast<int16_t>(d - 1), static_cast<int16_t>(-best))
                           : ref_evaluate();
        Board[q] = 1;
        pieces_captured[1]--;
        if (s > best) best = s;
        if (s > b) return best;
    }
    if (!found) *made = 0;
    return best;
}

// One ply over the moves that the list gives: (from, to) with from 24 for a placement. At the
// root there is no bound, the capture has none either, and the answer has the root's depth.
int16_t ref_moves(int16_t d, int16_t b, bool root, Point* out_from, Point* out_to) {
    std::pair<Point, Point> moves[96];
    int16_t count = 0;
    for (Point p = 0; p < 24; p++) {
        if (pieces_in_hand[0] != 0) {
            if (Board[p] == 0) moves[count++] = {24, p};
        } else if (Board[p] == -1) {
            for (int16_t dir = 0; dir < 4; dir++) {
                Point n = neighbours[dir][p];
                if (n != NO_POINT && Board[n] == 0) moves[count++] = {p, n};
            }
        }
    }
    int16_t best = static_cast<int16_t>(-32000 - d);
    for (int16_t i = 0; i < count; i++) {
        auto [from, to] = moves[i];
        ref_counts.nodes++;
        if (from == 24)
            pieces_in_hand[0]--;
        else
            Board[from] = 0;
        Board[to] = -1;
        int16_t made = board_in_row(SIDE_COMPUTER, to), s = 0;
        if (made) s = ref_capture_ply(d, root ? SCORE_NO_BOUND : b, &made);
        if (!made) {
            if (root)
                s = ref_answer(d, static_cast<int16_t>(-best));
            else
                s = d != 0 ? ref_answer(static_cast<int16_t>(d - 1), static_cast<int16_t>(-best))
                           : ref_evaluate();
        }
        Board[to] = 0;
        if (from == 24)
            pieces_in_hand[0]++;
        else
            Board[from] = -1;
        if (s > best) {
            best = s;
            if (root) {
                *out_from = from;
                *out_to = to;
            }
        }
        if (!root && s > b) return best;
    }
    return best;
}

int16_t ref_reply(int16_t d, int16_t b) {
    return ref_moves(d, b, false, nullptr, nullptr);
}

int16_t ref_root_capture(Point* victim, int16_t d) {
    int16_t best = static_cast<int16_t>(-32000 - d);
    for (Point q = 0; q < 24; q++) {
        if (Board[q] != 1 || board_in_row(SIDE_HUMAN, q)) continue;
        ref_counts.nodes++;
        pieces_captured[1]++;
        Board[q] = 0;
        int16_t s = d != 0 ? ref_answer(d, static_cast<int16_t>(-best)) : ref_evaluate();
        Board[q] = 1;
        pieces_captured[1]--;
        if (s > best) {
            best = s;
            *victim = q;
        }
    }
    return best;
}

// Positions with the computer to move, from their own generator (not the search's): random
// games cut off in the placing or in the moving phase, and endings of three or four pieces a side.
std::vector<Position> random_positions(int count) {
    std::mt19937 rng(12345);
    std::vector<Position> out;
    board_build_neighbours();
    while (static_cast<int>(out.size()) < count) {
        int kind = static_cast<int>(out.size() % 3);
        std::memset(Board, 0, sizeof Board);
        pieces_in_hand[0] = pieces_in_hand[1] = 9;
        pieces_captured[0] = pieces_captured[1] = 0;
        if (kind == 2) {
            for (Side s = 0; s < 2; s++) {
                int16_t pieces = static_cast<int16_t>(3 + rng() % 2);
                pieces_in_hand[s] = 0;
                pieces_captured[s] = static_cast<int16_t>(9 - pieces);
                while (pieces > 0) {
                    Point p = static_cast<Point>(rng() % 24);
                    if (Board[p] != 0) continue;
                    Board[p] = board_piece_value(s);
                    pieces--;
                }
            }
        }
        int plies = kind == 0   ? static_cast<int>(rng() % 17)
                    : kind == 1 ? static_cast<int>(18 + rng() % 40)
                                : 0;
        Side side = static_cast<Side>(plies % 2); // so that the computer moves next
        bool over = false;
        for (int i = 0; i < plies && !over; i++, side = static_cast<Side>(1 - side)) {
            std::vector<std::pair<Point, Point>> moves;
            for (Point p = 0; p < 24; p++) {
                if (pieces_in_hand[side] != 0) {
                    if (Board[p] == 0) moves.push_back({POINT_IN_HAND, p});
                } else {
                    for (int16_t dir = 0; dir < 4; dir++)
                        if (board_can_step(side, p, neighbours[dir][p]))
                            moves.push_back({p, neighbours[dir][p]});
                }
            }
            if (moves.empty()) {
                over = true;
                break;
            }
            auto [from, to] = moves[rng() % moves.size()];
            if (board_apply_move(side, from, to) == NO_ROW) continue;
            std::vector<Point> victims;
            for (Point p = 0; p < 24; p++)
                if (board_is_capturable(side, p)) victims.push_back(p);
            if (victims.empty()) continue;
            Side victim_side = static_cast<Side>(1 - side);
            if (pieces_captured[victim_side] >= 6)
                over = true;
            else
                board_apply_move(victim_side, victims[rng() % victims.size()], POINT_CAPTURED);
        }
        if (over || (kind == 1 && pieces_in_hand[0] != 0)) continue;
        if (pieces_in_hand[0] == 0 && !board_side_can_move(SIDE_COMPUTER)) continue;
        out.push_back(position_now());
    }
    return out;
}

// One search of either kind at one root: what it chose and what it left behind.
struct Outcome {
    Point from = -2, to = -2;
    int16_t score = 0; // the best score, where the search tells it
    uint64_t nodes = 0, leaves = 0;
    int next_noise = 0;
    bool position_kept = false;
};

enum Root { ROOT_MOVE, ROOT_CAPTURE, ROOT_REPLY };

Outcome run_plain(Root root, int16_t d, int16_t bound, unsigned seed) {
    Position start = position_now();
    Outcome o;
    ref_counts = RefCounts{};
    srand(seed);
    if (root == ROOT_CAPTURE)
        o.score = ref_root_capture(&o.to, d);
    else if (root == ROOT_MOVE)
        o.score = ref_moves(d, 0, true, &o.from, &o.to);
    else
        o.score = ref_reply(d, bound);
    o.next_noise = rand();
    o.nodes = ref_counts.nodes;
    o.leaves = ref_counts.leaves;
    o.position_kept = position_same(start, position_now());
    if (root == ROOT_CAPTURE || pieces_in_hand[0] != 0) o.from = -2;
    return o;
}

// The counting twin tells the score and the tree; the game's own roots tell their choice and
// their draws of noise, which must be the twin's.
Outcome run_search(Root root, int16_t d, int16_t bound, unsigned seed) {
    Position start = position_now();
    Outcome o;
    bool placing = pieces_in_hand[0] != 0;
    ai_count_nodes = ai_count_leaves = 0;
    srand(seed);
    if (root == ROOT_CAPTURE)
        o.score = ai_count_root_capture(&o.to, d);
    else if (root == ROOT_MOVE && placing)
        o.score = ai_count_root_place(&o.to, d);
    else if (root == ROOT_MOVE)
        o.score = ai_count_root_move(&o.from, &o.to, d);
    else
        o.score = ai_reply(d, bound);
    o.next_noise = rand();
    o.nodes = ai_count_nodes;
    o.leaves = ai_count_leaves;
    o.position_kept = position_same(start, position_now());
    if (root == ROOT_CAPTURE || placing) o.from = -2;
    if (root == ROOT_REPLY) {
        ref_counts = RefCounts{};
        return o;
    }
    // The plain roots, and their copy for newer processors where this one runs it, with its
    // steps spread by tables (copy 1) and by PDEP (copy 2).
    const int16_t v3 = ai_search_v3;
#if AI_SEARCH_V3
    const int16_t pdep = ai_v3_pdep;
#endif
    for (int16_t copy = 0; copy <= 2 * ai_search_v3_usable(); copy++) {
        ai_search_v3 = copy != 0;
#if AI_SEARCH_V3
        ai_v3_pdep = copy == 2;
#endif
        Point from = -2, to = -2;
        srand(seed);
        if (root == ROOT_CAPTURE)
            ai_root_capture(&to, d);
        else if (placing)
            ai_root_place(&to, d);
        else
            ai_root_move(&from, &to, d);
        if (root == ROOT_CAPTURE || placing) from = -2;
        int next = rand();
        if (from != o.from || to != o.to || next != o.next_noise) o.next_noise = -1; // never rand()
        o.position_kept = o.position_kept && position_same(start, position_now());
    }
    ai_search_v3 = v3;
#if AI_SEARCH_V3
    ai_v3_pdep = pdep;
#endif
    return o;
}

void expect_same(const Outcome& got, const Outcome& want, Root root) {
    EXPECT_EQ(got.from, want.from);
    EXPECT_EQ(got.to, want.to);
    EXPECT_EQ(got.score, want.score);
    EXPECT_EQ(got.next_noise, want.next_noise); // the same draws of noise
    if (root != ROOT_REPLY) {
        EXPECT_EQ(got.nodes, want.nodes);
        EXPECT_EQ(got.leaves, want.leaves);
    }
    EXPECT_TRUE(got.position_kept);
    EXPECT_TRUE(want.position_kept);
}

// Crowded boards, where few moves are left and even deep trees stay small: one piece in hand
// a side (placing) or none (moving), the rest on the board but for at most one lost piece.
std::vector<Position> crowded_positions(int count) {
    std::mt19937 rng(777);
    std::vector<Position> out;
    board_build_neighbours();
    while (static_cast<int>(out.size()) < count) {
        std::memset(Board, 0, sizeof Board);
        bool placing = out.size() % 2 == 0;
        for (Side s = 0; s < 2; s++) {
            pieces_in_hand[s] = static_cast<int16_t>(placing ? 1 : 0);
            pieces_captured[s] = static_cast<int16_t>(rng() % 2);
            int16_t pieces = static_cast<int16_t>(9 - pieces_in_hand[s] - pieces_captured[s]);
            while (pieces > 0) {
                Point p = static_cast<Point>(rng() % 24);
                if (Board[p] != 0) continue;
                Board[p] = board_piece_value(s);
                pieces--;
            }
        }
        if (!placing && !board_side_can_move(SIDE_COMPUTER)) continue;
        out.push_back(position_now());
    }
    return out;
}

// Thousands of positions of each phase, each searched at depths 0 to 6 from its roots and from
// the inner entry with a bound of its own. A position goes on to a deeper depth while its tree
// stays small; a few, and the crowded boards, however large it grows (within reason), so that
// every depth is reached in every phase without the test taking minutes.
TEST(AiSearch, PlaysExactlyThePlainAlgorithmAndLeavesThePositionAlone) {
    constexpr int16_t MAX_DEPTH = 6;
    constexpr uint64_t SMALL_TREE = 1500, LARGE_TREE = 1500000;
    std::vector<Position> positions = random_positions(3 * 2000);
    const size_t wide = positions.size();
    for (const Position& p : crowded_positions(8))
        positions.push_back(p);
    int16_t reached[3][MAX_DEPTH + 1] = {};
    std::mt19937 bounds(99);
    for (size_t i = 0; i < positions.size(); i++) {
        const Position& start = positions[i];
        position_restore(start);
        bool placing = pieces_in_hand[0] != 0;
        int16_t phase = placing ? 0 : pieces_captured[0] + pieces_captured[1] < 10 ? 1 : 2;
        uint64_t budget = i >= wide || i % 500 == 2 ? LARGE_TREE : SMALL_TREE;
        for (int16_t d = 0; d <= MAX_DEPTH; d++) {
            SCOPED_TRACE(testing::Message() << "position " << i << ", depth " << d);
            unsigned seed = static_cast<unsigned>(i * 31 + d + 1);
            position_restore(start);
            if (run_search(ROOT_MOVE, d, 0, seed).nodes > budget) break;
            for (Root root : {ROOT_MOVE, ROOT_CAPTURE, ROOT_REPLY}) {
                position_restore(start);
                if (root == ROOT_CAPTURE && !board_any_capturable(SIDE_COMPUTER)) continue;
                int16_t bound = static_cast<int16_t>(static_cast<int>(bounds() % 1200) - 600);
                Outcome want = run_plain(root, d, bound, seed);
                position_restore(start);
                Outcome got = run_search(root, d, bound, seed);
                expect_same(got, want, root);
                if (testing::Test::HasFailure()) return;
            }
            reached[phase][d]++;
        }
    }
    for (int16_t phase = 0; phase < 3; phase++) {
        SCOPED_TRACE(testing::Message() << "phase " << phase);
        EXPECT_GE(reached[phase][0], 2000); // thousands of positions in each phase
        for (int16_t d = 1; d <= MAX_DEPTH; d++)
            EXPECT_GE(reached[phase][d], 1) << "depth " << d;
    }
}

TEST(AiNoise, DrawsWhatRandWouldAndHandsTheGeneratorBack) {
    // After any seed, a stretch drawn by the search is the stretch rand() gives, and rand()
    // then carries on exactly where the search stopped; the stretches cross the blocks in
    // which the words are made.
    for (unsigned seed : {1u, 2u, 7u, 12345u, 4000000000u}) {
        for (int16_t stretch : {0, 1, 30, 31, 32, 511, 512, 513, 1000, 1024, 1600}) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << ", " << stretch << " draws");
            srand(seed);
            std::vector<int> want;
            for (int16_t i = 0; i < stretch + 40; i++)
                want.push_back(rand());
            srand(seed);
            std::vector<int> got;
            {
                AiNoiseGuard noise;
                ASSERT_EQ(ai_noise_direct, 1); // the fast path is the one under test
                for (int16_t i = 0; i < stretch; i++)
                    got.push_back(ai_noise_next());
            }
            EXPECT_EQ(ai_noise_direct, 0);
            for (int16_t i = 0; i < 40; i++)
                got.push_back(rand());
            EXPECT_EQ(got, want);
        }
    }
}

// The pieces that the board shows as v, in both orders.
AiPair pair_of(int16_t v) {
    AiPair m = 0;
    for (Point r = 0; r < POINT_COUNT; r++)
        if (Board[r] == v) m |= ai_mill_table.pair[r];
    return m;
}

TEST(AiMills, MaskTestsAgreeWithTheBoardRule) {
    // Every pattern of the two other points of both mills through each point: a piece arriving
    // there (placed, or stepping in from each side), the gaps that a piece would fill to make a
    // mill, and the pieces that may not be taken.
    board_build_neighbours();
    for (Point p = 0; p < POINT_COUNT; p++) {
        AiMask partners = ai_mill_table.partners[0][p] | ai_mill_table.partners[1][p];
        Point q[4];
        for (int16_t i = 0; i < 4; i++, partners &= partners - 1)
            q[i] = static_cast<Point>(std::countr_zero(partners));
        for (int16_t pattern = 0; pattern < 3 * 3 * 3 * 3 * 3; pattern++) {
            std::memset(Board, 0, sizeof Board);
            int16_t code = pattern;
            for (int16_t i = 0; i < 4; i++, code /= 3)
                Board[q[i]] = static_cast<int16_t>(code % 3 - 1);
            Board[p] = static_cast<int16_t>(code - 1);
            for (Side s = 0; s < 2; s++) {
                SCOPED_TRACE(testing::Message()
                             << "point " << p << " pattern " << pattern << " side " << s);
                int16_t v = board_piece_value(s);
                AiPair mine = pair_of(v), empty = pair_of(0);
                EXPECT_EQ(ai_mill_made(mine, p), board_in_row(s, p) != 0);
                AiPair gaps = ai_mill_gaps(mine, empty);
                AiMask gaps_own = ai_low(gaps) | ai_own_order(ai_high(gaps));
                for (Point r = 0; r < POINT_COUNT; r++)
                    EXPECT_EQ((gaps_own >> r) & 1,
                              static_cast<AiMask>(Board[r] == 0 && board_in_row(s, r)))
                        << "gap " << r;
                for (int16_t dir = 0; dir < DIR_COUNT; dir++) {
                    Point from = neighbours[dir][p];
                    if (from == NO_POINT || Board[from] != v) continue;
                    // the piece on from steps onto p, the opposite way
                    int16_t back = static_cast<int16_t>(dir ^ 1);
                    Board[from] = 0;
                    EXPECT_EQ(ai_mill_made_across(mine, back, p), board_in_row(s, p) != 0) << dir;
                    Board[from] = v;
                }
                AiMask in_mills = ai_mill_pieces(mine);
                for (Point r = 0; r < POINT_COUNT; r++)
                    EXPECT_EQ((in_mills >> r) & 1,
                              static_cast<AiMask>(Board[r] == v && board_mill_at(s, r) != NO_ROW))
                        << r;
            }
        }
    }
}

TEST(AiSteps, OpenDirectionsAreTheBoardsEmptyNeighbours) {
    // A piece on every point and one point left empty, then the other way round: a piece may
    // step in a direction exactly when its neighbour there exists and is empty.
    board_build_neighbours();
    for (int16_t filled : {1, 0})
        for (Point e = 0; e < POINT_COUNT; e++) {
            for (Point p = 0; p < POINT_COUNT; p++)
                Board[p] = static_cast<int16_t>(filled ^ (p == e) ? -1 : 0);
            AiPair mine = pair_of(-1), empty = pair_of(0);
            AiOpenings o = ai_openings(mine, empty);
            int16_t steps = 0;
            for (int16_t dir = 0; dir < DIR_COUNT; dir++)
                for (Point p = 0; p < POINT_COUNT; p++) {
                    Point n = neighbours[dir][p];
                    EXPECT_EQ(ai_step_table.to[dir][p], n);
                    bool open = n != NO_POINT && Board[p] == -1 && Board[n] == 0;
                    steps += open;
                    EXPECT_EQ((o.dir[dir] >> p) & 1, static_cast<AiMask>(open))
                        << "dir " << dir << " point " << p << " empty " << e;
                }
            EXPECT_EQ(ai_step_count(mine, empty), steps);
        }
}

TEST(AiSearch, NoiseIsTheLibraryGeneratorFromAFreshStart) {
    // A fresh run's sequence is the one srand(1) gives; evaluate draws one number per leaf.
    set_board("........................", 9, 9);
    pieces_captured[1] = 2;
    srand(1);
    int first = rand(), second = rand();
    srand(1);
    EXPECT_EQ(ai_evaluate(), 256 + (first & 63));
    EXPECT_EQ(ai_evaluate(), 256 + (second & 63));
}

#if AI_SEARCH_V3
TEST(AiSearch, PdepIsUsedWhereTheProcessorDoesItInOneStep) {
    constexpr uint32_t INTEL = 0x756e6547, AMD = 0x68747541, HYGON = 0x6f677948;
    struct Case {
        const char* processor;
        uint32_t vendor, signature;
        int16_t fast;
    };
    const Case cases[] = {
        {"Intel Haswell", INTEL, 0x000306C3, 1}, {"AMD Excavator", AMD, 0x00660F01, 0},
        {"AMD Zen 2", AMD, 0x00870F10, 0},       {"Hygon Dhyana", HYGON, 0x00900F01, 0},
        {"AMD Zen 3", AMD, 0x00A20F10, 1},       {"AMD Zen 4", AMD, 0x00A60F12, 1},
        {"AMD Zen 5", AMD, 0x00B40F40, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ai_pdep_fast(c.vendor, c.signature), c.fast) << c.processor;
}
#endif

} // namespace
