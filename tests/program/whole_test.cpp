// Whole scripted games from the empty board to each kind of end, with the keyboard and the
// mouse, in the three modes, the score checked after each and the table against the model
// whenever the human is asked.
#include "game_fixture.h"

namespace {

struct WholeGame {
    const char* name;
    const char* adapters;
    VideoMode mode;
    bool mouse;
    uint32_t clock_step; // 9: the computer looks two moves deep, 13: one
    Side last_mover;
    const char* record;
    int16_t human_score, computer_score;
    const char* message = nullptr; // the start of a message the game must have shown
};

// A failing case, and ctest's list, name the game, not its bytes.
void PrintTo(const WholeGame& g, std::ostream* os) {
    *os << g.name;
}

const char HUMAN_BLOCKS[] = "p9 p11 p3 p13 p7 p2 p19 p17 p8 m17-16 m8-12 k k";
const char COMPUTER_BLOCKS[] = "p18 p8 p12 p21 p15 p8 p6 p11 p9 m8-7 m7-8 m8-12 m12-8 k k";
const char HUMAN_CAPTURES[] = "p13 p10 p21 p2 p7 p5 p19 p17 p11 m17-16 m21-22 t20 m19-20 t4 "
                              "m20-19 t3 m19-20 t1 m20-19 t15 m19-20 t6 m20-19 k k";
// With a refused capture of a piece in a mill (t3) on the way.
const char COMPUTER_CAPTURES[] =
    "p10 p20 p4 p14 p21 p2 p12 p22 p16 m12-8 m8-12 m10-11 m21-9 m22-19 m12-17 m20-13 m14-23 "
    "m13-14 t3 k t1 m11-6 m9-10 m17-12 m12-17 m17-12 m19-16 m23-22 m14-13 m13-14 m4-1 m12-13 "
    "m13-12 m6-11 m14-2 m10-9 m9-0 m12-13 m13-12 k k";
// The computer opens.
const char COMPUTER_OPENS_HUMAN_BLOCKS[] =
    "p20 p16 p23 p0 p11 p18 p4 p12 p2 m12-8 m20-13 m8-12 m16-19 m12-8 m8-7 k k";
// A resignation and a draw offer declined, then a draw offered and accepted ("I accept" waits).
const char DRAW[] = "p20 p16 p23 p0 p11 p18 p4 p12 p2 m12-8 rn dn d k k";
const char RESIGN_WHILE_PLACING[] = "p4 p5 r k";
// Blocked on the first step after the nine placements: the computer, which opens, and the human.
const char COMPUTER_BLOCKED_AT_ONCE[] = "p9 p18 p4 p20 p11 p14 p22 p8 p4 k k";
const char HUMAN_BLOCKED_AT_ONCE[] = "p15 p21 p22 p21 p18 p19 p20 p15 p17 k k";

const WholeGame whole_games[] = {
    {"HumanBlocksKeys16", "vga", 16, false, 13, SIDE_COMPUTER, HUMAN_BLOCKS, 1, 0},
    {"HumanBlocksMouse6", "cga", 6, true, 13, SIDE_COMPUTER, HUMAN_BLOCKS, 1, 0},
    {"ComputerBlocksKeys0", "hercules", 0, false, 9, SIDE_COMPUTER, COMPUTER_BLOCKS, 0, 1},
    {"ComputerBlocksMouse16", "vga", 16, true, 9, SIDE_COMPUTER, COMPUTER_BLOCKS, 0, 1},
    {"HumanCapturesKeys6", "cga", 6, false, 13, SIDE_COMPUTER, HUMAN_CAPTURES, 1, 0},
    {"HumanCapturesMouse0", "hercules", 0, true, 13, SIDE_COMPUTER, HUMAN_CAPTURES, 1, 0},
    {"ComputerCapturesKeys16", "vga", 16, false, 9, SIDE_COMPUTER, COMPUTER_CAPTURES, 0, 1},
    {"ComputerCapturesMouse6", "cga", 6, true, 9, SIDE_COMPUTER, COMPUTER_CAPTURES, 0, 1},
    {"ComputerOpensKeys0", "hercules", 0, false, 9, SIDE_HUMAN, COMPUTER_OPENS_HUMAN_BLOCKS, 1, 0},
    {"DrawKeys6", "cga", 6, false, 9, SIDE_HUMAN, DRAW, 0, 0},
    {"DrawMouse16", "vga", 16, true, 9, SIDE_HUMAN, DRAW, 0, 0},
    {"DrawMouse0", "hercules", 0, true, 9, SIDE_HUMAN, DRAW, 0, 0},
    {"ResignWhilePlacingKeys16", "vga", 16, false, 9, SIDE_COMPUTER, RESIGN_WHILE_PLACING, 0, 1},
    {"ResignWhilePlacingMouse6", "cga", 6, true, 9, SIDE_COMPUTER, RESIGN_WHILE_PLACING, 0, 1},
    {"ComputerBlockedAtOnceKeys16", "vga", 16, false, 13, SIDE_HUMAN, COMPUTER_BLOCKED_AT_ONCE, 1,
     0, "I cannot move/"},
    {"ComputerBlockedAtOnceMouse0", "hercules", 0, true, 13, SIDE_HUMAN, COMPUTER_BLOCKED_AT_ONCE,
     1, 0, "I cannot move/"},
    {"HumanBlockedAtOnceKeys6", "cga", 6, false, 13, SIDE_COMPUTER, HUMAN_BLOCKED_AT_ONCE, 0, 1,
     "You cannot move/"},
    {"HumanBlockedAtOnceMouse16", "vga", 16, true, 13, SIDE_COMPUTER, HUMAN_BLOCKED_AT_ONCE, 0, 1,
     "You cannot move/"},
};

class WholeGameTest : public GameTest, public ::testing::WithParamInterface<WholeGame> {};

TEST_P(WholeGameTest, EndsWithItsScore) {
    const WholeGame& g = GetParam();
    start(g.adapters, g.mode, g.mouse);
    bool shown = false;
    host.on_wait = [&] {
        if (g.message && panel_text().rfind(g.message, 0) == 0) shown = true;
    };
    play(g.record, g.clock_step, g.last_mover);
    EXPECT_EQ(shown, g.message != nullptr) << (g.message ? g.message : "");
    EXPECT_GT(host.clock_checks, 0) << "the table was never checked as the computer thought";
    EXPECT_EQ(score_human, g.human_score);
    EXPECT_EQ(score_computer, g.computer_score);
    EXPECT_EQ(panel_dirty_top > panel_dirty_bottom, true) << "the panel is left clear";
}

INSTANTIATE_TEST_SUITE_P(Games, WholeGameTest, ::testing::ValuesIn(whole_games),
                         [](const auto& info) { return std::string(info.param.name); });

// Three games in a row as the match plays them, the sprites cleared between them and the other
// side opening each time; the scores add up, and the marker starts each game where the last
// game left it.
TEST_F(GameTest, GamesInARowKeepScoresAndMarker) {
    start("vga", 16, false);
    play(RESIGN_WHILE_PLACING, 9, SIDE_COMPUTER);
    EXPECT_EQ(score_human, 0);
    EXPECT_EQ(score_computer, 1);
    EXPECT_EQ(pieces_in_hand[SIDE_HUMAN], 7);
    EXPECT_EQ(human_cursor, 5);

    table_reset_pieces();
    Point first_marker = NO_POINT;
    host.on_wait = [&] {
        if (first_marker == NO_POINT) first_marker = marker_point;
    };
    play(COMPUTER_OPENS_HUMAN_BLOCKS, 9, SIDE_HUMAN);
    host.on_wait = nullptr;
    EXPECT_EQ(first_marker, 5);
    EXPECT_EQ(score_human, 1);
    EXPECT_EQ(score_computer, 1);

    table_reset_pieces();
    play(HUMAN_BLOCKS, 13, SIDE_COMPUTER);
    EXPECT_EQ(score_human, 2);
    EXPECT_EQ(score_computer, 1);
}

} // namespace
