// The human's move by two clicks: a press and release on a piece lifts it, the lifted piece
// follows the mouse with no button held, and the next press sets it down, on a legal
// destination there or back where it was.
#include "human_fixture.h"

#include "table/menu.h"

namespace {

class HumanClicksTest : public HumanTest {
  protected:
    void SetUp() override { start("vga", 16, true); }
};

// In 640 x 350 the points are 25 rows and 32 columns apart: a7 (point 0) at 25, 32, its only
// free neighbour a4 (9) at 175, 32; d7 (1) at 25, 224 holds a computer piece, and b6 (3), at
// 75, 96, a human one. A piece put back is then moved by a drag from a7 to a4.
TEST_F(HumanClicksTest, TheSecondPressSetsTheLiftedPieceDown) {
    struct Case {
        const char* why;
        const char* second; // where the second press is made
        const char* button;
        bool moves; // to a4; otherwise back on a7
    };
    const Case cases[] = {
        {"on a legal destination", "mouse 175 32", "press", true},
        {"two points away", "mouse 325 32", "press", false},
        {"on the computer's piece", "mouse 25 224", "press", false},
        {"on another of one's own pieces", "mouse 75 96", "press", false},
        {"on its own point", "mouse 25 32", "press", false},
        {"between points", "mouse 100 60", "press", false},
        {"on the button bar", "mouse 180 544", "press", false},
        {"with the right button", "mouse 175 32", "press right", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        table_reset_pieces();
        set_position("ox. o.. ... ... ... ... ... ...", 0, 0);
        std::vector<Step> steps = {
            "mouse 25 32",
            "press",
            "release",
            [] {
                ASSERT_NE(dragged_sprite, nullptr);
                EXPECT_EQ(piece_stacks[0], nullptr);
                EXPECT_EQ(pointer_shown, 0);
            },
            // it follows the mouse over the board, and waits where it was beyond it
            "mouse 150 200",
            [] {
                ASSERT_NE(dragged_sprite, nullptr);
                EXPECT_EQ(dragged_sprite->row, 150 - piece_height / 2);
                EXPECT_EQ(dragged_sprite->col, 200 - piece_width / 2);
            },
            "mouse 150 600",
            [] {
                ASSERT_NE(dragged_sprite, nullptr);
                EXPECT_EQ(dragged_sprite->col, 200 - piece_width / 2);
            },
            c.second,
            c.button,
        };
        if (!c.moves) {
            steps.insert(steps.end(),
                         {
                             std::string(c.button) == "press" ? "release" : "release right",
                             [] {
                                 EXPECT_EQ(dragged_sprite, nullptr);
                                 EXPECT_EQ(Board[0], 1);
                                 ASSERT_NE(piece_stacks[0], nullptr);
                                 EXPECT_EQ(piece_stacks[0]->row, 25 - piece_height / 2);
                                 EXPECT_EQ(pointer_shown, 1);
                                 EXPECT_EQ(button_count, 2);
                             },
                             "mouse 25 32",
                             "press",
                             "mouse 175 32",
                             "release",
                         });
        }
        EXPECT_EQ(turn(steps), RESULT_NONE);
        EXPECT_EQ(Board[0], 0);
        EXPECT_EQ(Board[9], 1);
        expect_table_matches_board();
    }
}

// a7 is hemmed in by the computer's d7 and a4; b6 can move.
TEST_F(HumanClicksTest, AClickOnAPieceWithNoStepLiftsNothing) {
    set_position("ox. o.. ... x.. ... ... ... ...", 0, 0);
    GameResult r = turn({
        "click 25 32",
        [] {
            EXPECT_EQ(dragged_sprite, nullptr);
            EXPECT_EQ(pointer_shown, 1);
        },
        "click 75 96",
        [] { EXPECT_NE(dragged_sprite, nullptr); },
        "mouse 75 224",
        "press",
    });
    EXPECT_EQ(r, RESULT_NONE);
    EXPECT_EQ(Board[3], 0);
    EXPECT_EQ(Board[4], 1);
    expect_table_matches_board();
}

// g4 up to g7 closes the top row; the capture that follows is a click too.
TEST_F(HumanClicksTest, TwoClicksThatMakeARowGoOnToTheCapture) {
    set_position("oo. ... x.. ... ..o x.. ... x.x", 0, 0);
    GameResult r = turn({
        "click 175 416",
        "click 25 416",
        "expect-said \"You: g4 to g7\"",
        "expect-said \"You have made a row and can remove one of my pieces. Click on the piece to "
        "remove\"",
        "mouse 325 32",
        "press",
    });
    EXPECT_EQ(r, RESULT_NONE);
    EXPECT_EQ(Board[2], 1);
    EXPECT_EQ(Board[21], 0);
    EXPECT_EQ(pieces_captured[SIDE_COMPUTER], 6);
    expect_table_matches_board();
}

} // namespace
