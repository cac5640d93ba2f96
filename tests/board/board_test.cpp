// The board's geometry, the move operation and the rule queries.
#include <gtest/gtest.h>

#include <cstring>

#include "board/board.h"
#include "board/board_text.h"

#include "position_fixture.h"

namespace {

TEST(BoardNeighbours, MatchTheLinesOfTheBoard) {
    const int16_t expected[POINT_COUNT][4] = {
        {-1, 9, -1, 1},   {-1, 4, 0, 2},    {-1, 14, 1, -1},  {-1, 10, -1, 4},  {1, 7, 3, 5},
        {-1, 13, 4, -1},  {-1, 11, -1, 7},  {4, -1, 6, 8},    {-1, 12, 7, -1},  {0, 21, -1, 10},
        {3, 18, 9, 11},   {6, 15, 10, -1},  {8, 17, -1, 13},  {5, 20, 12, 14},  {2, 23, 13, -1},
        {11, -1, -1, 16}, {-1, 19, 15, 17}, {12, -1, 16, -1}, {10, -1, -1, 19}, {16, 22, 18, 20},
        {13, -1, 19, -1}, {9, -1, -1, 22},  {19, -1, 21, 23}, {14, -1, 22, -1},
    };
    for (int16_t d = 0; d < DIR_COUNT; d++)
        neighbours[d][7] = 99; // stale entries must go
    board_build_neighbours();
    for (Point p = 0; p < POINT_COUNT; p++)
        for (int16_t d = 0; d < DIR_COUNT; d++)
            EXPECT_EQ(neighbours[d][p], expected[p][d]) << "point " << p << " dir " << d;
    EXPECT_EQ(neighbours[DIR_RIGHT][11], NO_POINT);
    EXPECT_EQ(neighbours[DIR_LEFT][12], NO_POINT);
}

TEST(BoardNeighbours, EveryPointLiesInOneHorizontalAndOneVerticalRow) {
    for (Point p = 0; p < POINT_COUNT; p++) {
        int16_t horizontal = 0, vertical = 0;
        for (int16_t mill = 0; mill < ROW_COUNT; mill++)
            for (int16_t i = 0; i < 3; i++)
                if (mill_lines[mill][i] == p) (mill < 8 ? horizontal : vertical)++;
        EXPECT_EQ(horizontal, 1) << p;
        EXPECT_EQ(vertical, 1) << p;
    }
    for (int16_t mill = 0; mill < ROW_COUNT; mill++) {
        const uint8_t* r = mill_lines[mill];
        const int16_t* same = mill < 8 ? point_row : point_col;
        EXPECT_TRUE(same[r[0]] == same[r[1]] && same[r[1]] == same[r[2]]) << mill;
    }
}

struct ApplyCase {
    const char* name;
    const char* before;
    int16_t in_hand[2], captured[2]; // before the move
    Side side;
    Point from, to;
    int16_t result;
    const char* after;
    int16_t in_hand_after[2], captured_after[2];
};

// Files a to g run with the grid's columns, ranks 7 down to 1 with its rows.
TEST(BoardNames, FollowTheGrid) {
    for (Point p = 0; p < POINT_COUNT; ++p) {
        const char* name = board_point_name(p);
        ASSERT_EQ(std::strlen(name), 2u) << p;
        EXPECT_EQ(name[0], 'a' + (point_col[p] - 1) / 2) << p;
        EXPECT_EQ(name[1], '7' - (point_row[p] - 1) / 2) << p;
    }
    EXPECT_STREQ(board_point_name(0), "a7");
    EXPECT_STREQ(board_point_name(23), "g1");
}

TEST(BoardApplyMove, MovesOnePieceAndCounts) {
    const ApplyCase cases[] = {
        {"placement",
         "........................",
         {9, 9},
         {0, 0},
         SIDE_HUMAN,
         POINT_IN_HAND,
         4,
         NO_ROW,
         "....o...................",
         {9, 8},
         {0, 0}},
        {"placement makes row 0",
         "x.x.....................",
         {7, 9},
         {0, 0},
         SIDE_COMPUTER,
         POINT_IN_HAND,
         1,
         0,
         "xxx.....................",
         {6, 9},
         {0, 0}},
        {"step",
         "...o....................",
         {0, 0},
         {3, 2},
         SIDE_HUMAN,
         3,
         10,
         NO_ROW,
         "..........o.............",
         {0, 0},
         {3, 2}},
        {"step makes a vertical row",
         "x........x............x.",
         {0, 0},
         {6, 0},
         SIDE_COMPUTER,
         22,
         21,
         8,
         "x........x...........x..",
         {0, 0},
         {6, 0}},
        {"capture of a human piece",
         ".....o..................",
         {0, 0},
         {1, 4},
         SIDE_HUMAN,
         5,
         POINT_CAPTURED,
         NO_ROW,
         "........................",
         {0, 0},
         {1, 5}},
        {"capture of a piece in a row",
         "xxx.....................",
         {2, 0},
         {0, 3},
         SIDE_COMPUTER,
         1,
         POINT_CAPTURED,
         NO_ROW,
         "x.x.....................",
         {2, 0},
         {1, 3}},
        {"a piece back into hand",
         "....o...................",
         {0, 8},
         {0, 0},
         SIDE_HUMAN,
         4,
         POINT_IN_HAND,
         NO_ROW,
         "........................",
         {0, 9},
         {0, 0}},
        {"two rows at once give the horizontal",
         "...oo........o......o...",
         {0, 5},
         {0, 0},
         SIDE_HUMAN,
         POINT_IN_HAND,
         5,
         1,
         "...ooo.......o......o...",
         {0, 4},
         {0, 0}},
    };
    board_build_neighbours();
    for (const ApplyCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (Point p = 0; p < POINT_COUNT; p++)
            Board[p] = c.before[p] == 'x' ? -1 : c.before[p] == 'o' ? 1 : 0;
        for (Side s = 0; s < 2; s++) {
            pieces_in_hand[s] = c.in_hand[s];
            pieces_captured[s] = c.captured[s];
        }
        EXPECT_EQ(board_apply_move(c.side, c.from, c.to), c.result);
        for (Point p = 0; p < POINT_COUNT; p++) {
            int16_t want = c.after[p] == 'x' ? -1 : c.after[p] == 'o' ? 1 : 0;
            EXPECT_EQ(Board[p], want) << "point " << p;
        }
        for (Side s = 0; s < 2; s++) {
            EXPECT_EQ(pieces_in_hand[s], c.in_hand_after[s]) << "side " << s;
            EXPECT_EQ(pieces_captured[s], c.captured_after[s]) << "side " << s;
        }
    }
}

TEST(BoardRows, StepAlongItsOwnRowMakesNoRow) {
    set_board("o.o.....................");
    EXPECT_EQ(board_apply_move(SIDE_HUMAN, 0, 1), NO_ROW);
    // The same step completes the vertical mill through 1, never mill 0.
    set_board("o.o.o..o................");
    EXPECT_EQ(board_apply_move(SIDE_HUMAN, 0, 1), 11);
    set_board("x.x.x..x................");
    EXPECT_EQ(board_apply_move(SIDE_COMPUTER, 2, 1), 11);
}

TEST(BoardRows, SteppingOutAndBackMakesTheRowAgain) {
    set_board("ooo.....................");
    EXPECT_EQ(board_apply_move(SIDE_HUMAN, 2, 14), NO_ROW);
    EXPECT_EQ(board_mill_at(SIDE_HUMAN, 0), NO_ROW);
    EXPECT_EQ(board_apply_move(SIDE_HUMAN, 14, 2), 0);
}

TEST(BoardRows, MillAtNeedsThePointItself) {
    set_board("x.x.....................");
    EXPECT_EQ(board_in_row(SIDE_COMPUTER, 1), 1); // the fast test does not look at the point
    EXPECT_EQ(board_mill_at(SIDE_COMPUTER, 1), NO_ROW);
    EXPECT_EQ(board_mill_at(SIDE_HUMAN, 1), NO_ROW);
}

TEST(BoardRows, InRowAgreesWithTheRowsThroughEveryPoint) {
    // Every pattern of the other two points of both mills through p, for each point and side.
    for (Point p = 0; p < POINT_COUNT; p++) {
        Point others[4];
        int16_t k = 0;
        for (int16_t row = 0; row < ROW_COUNT; row++)
            for (int16_t i = 0; i < 3; i++)
                if (mill_lines[row][i] == p)
                    for (int16_t j = 0; j < 3; j++)
                        if (j != i) others[k++] = mill_lines[row][j];
        ASSERT_EQ(k, 4);
        for (int16_t pattern = 0; pattern < 81; pattern++) {
            set_board("........................");
            int16_t code = pattern;
            for (int16_t i = 0; i < 4; i++, code /= 3)
                Board[others[i]] = static_cast<int16_t>(code % 3 - 1);
            for (Side s = 0; s < 2; s++) {
                int16_t v = board_piece_value(s);
                int16_t want = (Board[others[0]] == v && Board[others[1]] == v) ||
                               (Board[others[2]] == v && Board[others[3]] == v);
                EXPECT_EQ(board_in_row(s, p), want) << "point " << p << " pattern " << pattern;
                Board[p] = v;
                EXPECT_EQ(board_mill_at(s, p) != NO_ROW, want);
                Board[p] = 0;
            }
        }
    }
}

TEST(BoardCapture, PiecesInRowsAreNeverTaken) {
    // Human mills 0 and 8 share point 0; 5 is the only human piece outside a mill.
    set_board("ooo..o...o...........o..");
    EXPECT_EQ(board_is_capturable(SIDE_COMPUTER, 5), 1);
    for (Point p : {0, 1, 2, 9, 21})
        EXPECT_EQ(board_is_capturable(SIDE_COMPUTER, p), 0) << p;
    EXPECT_EQ(board_is_capturable(SIDE_COMPUTER, 4), 0); // empty
    EXPECT_EQ(board_is_capturable(SIDE_HUMAN, 5), 0);    // its own piece
    EXPECT_EQ(board_any_capturable(SIDE_COMPUTER), 1);
    Board[5] = 0;
    EXPECT_EQ(board_any_capturable(SIDE_COMPUTER), 0);
    set_board("xxx.......x.....x.......");
    EXPECT_EQ(board_any_capturable(SIDE_HUMAN), 1);
    EXPECT_EQ(board_is_capturable(SIDE_HUMAN, 10), 1);
    EXPECT_EQ(board_is_capturable(SIDE_HUMAN, 1), 0);
}

TEST(BoardSteps, OnlyToAnEmptyNeighbourWhateverTheCount) {
    // Three human pieces: no jumps.
    set_board("o.....x..........o.....o");
    struct Step {
        Side side;
        Point from, to;
        int16_t legal;
    } steps[] = {
        {SIDE_HUMAN, 0, 1, 1},     {SIDE_HUMAN, 0, 9, 1},    {SIDE_HUMAN, 0, 2, 0},
        {SIDE_HUMAN, 0, 4, 0},     {SIDE_HUMAN, 0, 12, 0},   {SIDE_HUMAN, 17, 12, 1},
        {SIDE_HUMAN, 17, 16, 1},   {SIDE_HUMAN, 17, 8, 0},   {SIDE_HUMAN, 23, 14, 1},
        {SIDE_HUMAN, 0, 0, 0},     {SIDE_HUMAN, -1, 1, 0},   {SIDE_HUMAN, 0, -1, 0},
        {SIDE_HUMAN, 1, 2, 0},     {SIDE_COMPUTER, 0, 1, 0}, {SIDE_COMPUTER, 6, 7, 1},
        {SIDE_COMPUTER, 6, 11, 1}, {SIDE_COMPUTER, 6, 3, 0}, {SIDE_HUMAN, 11, 12, 0},
    };
    for (const Step& s : steps)
        EXPECT_EQ(board_can_step(s.side, s.from, s.to), s.legal)
            << s.side << ": " << s.from << " -> " << s.to;
    set_board("...........o............");
    EXPECT_EQ(board_can_step(SIDE_HUMAN, 11, 12), 0); // 11 and 12 are not neighbours
    EXPECT_EQ(board_can_step(SIDE_HUMAN, 11, 10), 1);
}

TEST(BoardSteps, MovabilityOfPiecesAndSides) {
    // Human on 0 is walled in by 1 and 9; the computer on 1 can go to 2 or 4.
    set_board("ox.......x..............");
    EXPECT_EQ(board_piece_can_move(SIDE_HUMAN, 0), 0);
    EXPECT_EQ(board_side_can_move(SIDE_HUMAN), 0);
    EXPECT_EQ(board_piece_can_move(SIDE_COMPUTER, 1), 1);
    EXPECT_EQ(board_piece_can_move(SIDE_HUMAN, 1), 0);
    EXPECT_EQ(board_piece_can_move(SIDE_COMPUTER, 5), 0);
    EXPECT_EQ(board_side_can_move(SIDE_COMPUTER), 1);
    set_board("xo.......o..............");
    EXPECT_EQ(board_side_can_move(SIDE_COMPUTER), 0);
    EXPECT_EQ(board_side_can_move(SIDE_HUMAN), 1);
}

TEST(BoardPosition, ResetEmptiesTheBoardAndFillsBothHands) {
    set_board("xo.x...o...ox...x..o..xo", 2, 3);
    board_reset();
    for (Point p = 0; p < POINT_COUNT; p++)
        EXPECT_EQ(Board[p], 0) << p;
    for (Side side = 0; side < 2; side++) {
        EXPECT_EQ(pieces_in_hand[side], PIECES_PER_SIDE) << side;
        EXPECT_EQ(pieces_captured[side], 0) << side;
        EXPECT_EQ(board_piece_count(side), 0) << side;
    }
    EXPECT_EQ(board_is_consistent(), 1);
}

TEST(BoardPosition, CountsEachSidesPiecesOnTheBoard) {
    set_board("xo.x...o...ox...x..o..xo", 2, 3);
    EXPECT_EQ(board_piece_count(SIDE_COMPUTER), 5);
    EXPECT_EQ(board_piece_count(SIDE_HUMAN), 5);
    set_board("ooo.....................", 6, 0);
    EXPECT_EQ(board_piece_count(SIDE_COMPUTER), 0);
    EXPECT_EQ(board_piece_count(SIDE_HUMAN), 3);
}

// Nine a side across the board, the hand and the captured store, and nothing but -1, 0 and +1
// on the points; each case spoils a good position in one way.
TEST(BoardPosition, IsConsistentOnlyWithNineASide) {
    const struct {
        const char* fault;
        void (*spoil)();
        int16_t consistent;
    } cases[] = {
        {"none", [] {}, 1},
        {"a piece that came from nowhere", [] { Board[2] = 1; }, 0},
        {"a piece that vanished", [] { Board[0] = 0; }, 0},
        {"a placement not taken from the hand", [] { ++pieces_in_hand[SIDE_COMPUTER]; }, 0},
        {"a capture counted twice", [] { ++pieces_captured[SIDE_HUMAN]; }, 0},
        {"a point holding two pieces", [] { Board[0] = -2; }, 0},
        {"a store below empty, the other making up the sum",
         [] { pieces_captured[SIDE_HUMAN] = -1, pieces_in_hand[SIDE_HUMAN] = 9; }, 0},
        {"a step made", [] { board_apply_move(SIDE_HUMAN, 1, 4); }, 1},
        {"a capture made", [] { board_apply_move(SIDE_COMPUTER, 0, POINT_CAPTURED); }, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        set_board("xo......................", 7, 8);
        c.spoil();
        EXPECT_EQ(board_is_consistent(), c.consistent);
    }
}

// A position from text takes 24 points and spacing between them, and is refused when it is not
// a whole, consistent position: the benchmarks and the tests then never search a board that
// cannot arise.
TEST(BoardFromText, TakesOnlyWholeConsistentPositions) {
    const struct {
        const char* what;
        const char* cells;
        int16_t computer_in_hand, human_in_hand;
        int16_t taken;
    } cases[] = {
        {"24 points", "xo.x...o...ox...x..o..xo", 2, 3, 1},
        {"24 points a row at a time", "xo. x.. .o. ..ox.. .x. .o. .xo", 2, 3, 1},
        {"23 points", "xo.x...o...ox...x..o..x", 2, 3, 0},
        {"25 points", "xo.x...o...ox...x..o..xo.", 2, 3, 0},
        {"ten computer pieces", "xxxxxxxxxx..............", 0, 0, 0},
        {"more in hand than nine", "x.......................", 9, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(board_from_text(c.cells, c.computer_in_hand, c.human_in_hand), c.taken);
    }
    ASSERT_EQ(board_from_text("xo. x.. .o. ..ox.. .x. .o. .xo", 2, 3), 1);
    EXPECT_EQ(Board[0], -1);
    EXPECT_EQ(Board[1], 1);
    EXPECT_EQ(Board[23], 1);
    EXPECT_EQ(pieces_captured[SIDE_COMPUTER], 2);
    EXPECT_EQ(pieces_captured[SIDE_HUMAN], 1);
}

TEST(BoardNegate, SwapsEverySign) {
    int16_t cells[POINT_COUNT];
    for (Point p = 0; p < POINT_COUNT; p++)
        cells[p] = static_cast<int16_t>(p % 3 - 1);
    board_negate(cells);
    for (Point p = 0; p < POINT_COUNT; p++)
        EXPECT_EQ(cells[p], -(p % 3 - 1));
}

} // namespace
