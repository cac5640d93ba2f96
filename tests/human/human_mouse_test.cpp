// The human's turn with the mouse: clicks on holes, the button bar, press and drag with its
// limits and snap-backs, and the inputs that do nothing.
#include "human_fixture.h"

#include "table/menu.h"

namespace {

class HumanMouseTest : public HumanTest {
  protected:
    void SetUp() override { start("vga", 16, true); }
};

// In 640 x 350 the points are 25 rows and 32 columns apart; the buttons lie in columns 488 to
// 600, "Resign" in rows 167 to 198 and "Offer a draw" in rows 199 to 230.

TEST_F(HumanMouseTest, AClickOnAFreeHolePlacesAndEverythingElseIsIgnored) {
    set_position("x.. ... ... ... ... ... ... ...", 8, 9);
    GameResult r = turn({
        [] {
            EXPECT_EQ(button_count, 2);
            EXPECT_EQ(pointer_shown, 1);
            EXPECT_EQ(pointer_row, 100);
            EXPECT_EQ(pointer_col, 100);
        },
        // the highlight follows the pointer over the buttons while nothing is pressed
        "mouse 180 544",
        [] { EXPECT_EQ(button_highlight, 0); },
        "mouse 210 600",
        [] { EXPECT_EQ(button_highlight, 1); },
        "mouse 231 544",
        [] { EXPECT_EQ(button_highlight, -1); },
        // between points, on an occupied hole, the right button alone, letters
        "click 100 100",
        "click 25 32",
        "mouse 25 224",
        "press right",
        "release right",
        "key r",
        "key d",
        [] {
            EXPECT_EQ(Board[1], 0);
            EXPECT_EQ(pointer_shown, 1);
        },
        "mouse 25 224",
        "press",
    });
    EXPECT_EQ(r, RESULT_NONE);
    EXPECT_EQ(Board[1], 1);
    EXPECT_EQ(pieces_in_hand[SIDE_HUMAN], 8);
    EXPECT_EQ(human_pointer_row, 25);
    EXPECT_EQ(human_pointer_col, 224);
    expect_table_matches_board();
}

TEST_F(HumanMouseTest, ThePointerComesBackWhereItWasLeft) {
    set_position("... ... ... ... ... ... ... ...", 9, 9);
    EXPECT_EQ(turn({"mouse 175 32", "press"}), RESULT_NONE);
    EXPECT_EQ(turn({[] {
                        EXPECT_EQ(pointer_row, 175);
                        EXPECT_EQ(pointer_col, 32);
                    },
                    "mouse 175 96", "press"}),
              RESULT_NONE);
    EXPECT_EQ(Board[9], 1);
    EXPECT_EQ(Board[10], 1);
    expect_table_matches_board();
}

TEST_F(HumanMouseTest, ADraggedPieceFollowsTheMouseAndLandsOnItsNeighbour) {
    set_position("o.x .o. ... ... ... ... ... ...", 0, 0);
    GameResult r = turn({
        "mouse 30 40",
        "press",
        [] {
            ASSERT_NE(dragged_sprite, nullptr);
            EXPECT_EQ(pointer_shown, 0);
            // the piece's centre, not the pointer, is the remembered position
            EXPECT_EQ(human_pointer_row, 25);
            EXPECT_EQ(human_pointer_col, 32);
        },
        "mouse 28 120",
        [] {
            EXPECT_EQ(dragged_sprite->row, 28 - piece_height / 2);
            EXPECT_EQ(dragged_sprite->col, 120 - piece_width / 2);
            EXPECT_EQ(gfx_get_pixel(28, 120), colour_scheme.human_piece_fill);
            EXPECT_EQ(gfx_get_pixel(25, 32), colour_scheme.point_hole_fill);
        },
        "mouse 30 220",
        "release",
    });
    EXPECT_EQ(r, RESULT_NONE);
    EXPECT_EQ(Board[0], 0);
    EXPECT_EQ(Board[1], 1);
    expect_table_matches_board();
}

// Each drop snaps the piece back to 0 and the choice starts again with its button bar; the last
// drag then moves 0 down to 9.
TEST_F(HumanMouseTest, IllegalDropsSnapBack) {
    struct Case {
        const char* why;
        const char* drop;
    };
    // Each drag leaves the piece's point on the way, or it would be a click that lifts it.
    const Case cases[] = {
        {"two points away", "mouse 325 32"}, // on 21, below 9
        {"on an occupied point", "mouse 25 224"},
        {"between points", "mouse 50 80"},
        {"back on its own point", "mouse 25 32"},
    };
    for (const Case& c : cases) {
        table_reset_pieces();
        set_position("ox. ... ... ... ... ... ... ...", 0, 0);
        human_pointer_row = 25;
        human_pointer_col = 32;
        GameResult r = turn({
            "press",
            [] { EXPECT_NE(dragged_sprite, nullptr); },
            "mouse 100 100",
            c.drop,
            "release",
            [&c] {
                EXPECT_EQ(Board[0], 1) << c.why;
                ASSERT_NE(piece_stacks[0], nullptr) << c.why;
                EXPECT_EQ(piece_stacks[0]->row, 25 - piece_height / 2) << c.why;
                EXPECT_EQ(piece_stacks[0]->col, 32 - piece_width / 2) << c.why;
                EXPECT_EQ(dragged_sprite, nullptr) << c.why;
                EXPECT_EQ(pointer_shown, 1) << c.why;
                EXPECT_EQ(button_count, 2) << c.why;
            },
            "mouse 25 32",
            "press",
            "mouse 175 32",
            "release",
        });
        EXPECT_EQ(r, RESULT_NONE) << c.why;
        EXPECT_EQ(Board[9], 1) << c.why;
        expect_table_matches_board();
    }
}

TEST_F(HumanMouseTest, DraggingBeyondTheOuterSquareStopsAtItsLines) {
    set_position("... ... ... ... ..o ... ... ...", 0, 0);
    human_pointer_row = 175;
    human_pointer_col = 416;
    GameResult r = turn({
        "press",
        "mouse 0 0",
        [] {
            EXPECT_EQ(dragged_sprite->row, 25 - piece_height / 2);
            EXPECT_EQ(dragged_sprite->col, 32 - piece_width / 2);
        },
        "mouse 349 639",
        [] {
            EXPECT_EQ(dragged_sprite->row, 325 - piece_height / 2);
            EXPECT_EQ(dragged_sprite->col, 416 - piece_width / 2);
        },
        // the corner of the outer square is point 23, next to 14
        "release",
    });
    EXPECT_EQ(r, RESULT_NONE);
    EXPECT_EQ(Board[23], 1);
    expect_table_matches_board();
}

TEST_F(HumanMouseTest, TheRightButtonKeepsADragGoing) {
    set_position("o.. ... ... ... ... ... ... ...", 0, 0);
    human_pointer_row = 25;
    human_pointer_col = 32;
    GameResult r = turn({
        "press",
        "press right",
        "release",
        "mouse 175 32",
        [] {
            ASSERT_NE(dragged_sprite, nullptr);
            EXPECT_EQ(dragged_sprite->row, 175 - piece_height / 2);
        },
        "release right",
    });
    EXPECT_EQ(r, RESULT_NONE);
    EXPECT_EQ(Board[9], 1);
    expect_table_matches_board();
}

// A press beside the pieces, held and slid over one that cannot move, picks the first movable
// piece it reaches.
TEST_F(HumanMouseTest, APressSlidOntoAMovablePiecePicksIt) {
    // 0 is hemmed in by 1 and 9; 3 can go right to 4 or down to 10
    set_position("ox. o.. ... x.. ... ... ... ...", 0, 0);
    GameResult r = turn({
        "mouse 50 60",
        "press",
        "mouse 25 32",
        [] {
            EXPECT_EQ(dragged_sprite, nullptr);
            EXPECT_EQ(pointer_shown, 1);
        },
        "mouse 75 96",
        [] { EXPECT_NE(dragged_sprite, nullptr); },
        "mouse 175 96",
        "release",
    });
    EXPECT_EQ(r, RESULT_NONE);
    EXPECT_EQ(Board[3], 0);
    EXPECT_EQ(Board[10], 1);
    expect_table_matches_board();
}

// The button works as the left button goes down on it; the dialog, declined, gives the bar
// back with the pointer where it was.
TEST_F(HumanMouseTest, AButtonActsAsTheButtonGoesDown) {
    set_position("... ... ... ... ... ... ... ...", 9, 9);
    GameResult r = turn({
        "mouse 180 544",
        "press",
        [] {
            // the menu waits for the button to come up before it shows its pointer
            EXPECT_EQ(button_highlight, -1);
            EXPECT_EQ(pointer_shown, 0);
        },
        "release",
        [] {
            EXPECT_EQ(pointer_row, 167);
            EXPECT_EQ(pointer_col, 544);
        },
        "click 199 544",
        [] {
            EXPECT_EQ(pointer_row, 180);
            EXPECT_EQ(pointer_col, 544);
            EXPECT_EQ(button_highlight, 0);
            EXPECT_EQ(Board[1], 0);
        },
        "mouse 25 224",
        "press",
    });
    EXPECT_EQ(r, RESULT_NONE);
    EXPECT_EQ(Board[1], 1);
    expect_table_matches_board();
}

// "mouse ROW COL" for the centre of a point in the current mode, or a few pixels beside it.
std::string mouse_to(Point p, int16_t down = 0, int16_t across = 0) {
    return "mouse " + std::to_string(point_centre_row[p] + down) + " " +
           std::to_string(point_centre_col[p] + across);
}

using HumanModesTest = HumanTest;

// A placement and a drag in each mode, with the mode's own geometry and pointer.
TEST_F(HumanModesTest, PlaceAndDragInEveryMode) {
    struct Mode {
        const char* adapters;
        VideoMode mode;
    };
    for (Mode m : {Mode{"vga", 16}, Mode{"cga", 6}, Mode{"hercules", 0}}) {
        start(m.adapters, m.mode, true);
        set_position("... ... ... ... ... ... ... ...", 9, 1);
        EXPECT_EQ(turn({mouse_to(4, 3, -3), "press"}), RESULT_NONE) << m.mode;
        EXPECT_EQ(Board[4], 1) << m.mode;
        expect_table_matches_board();
        GameResult r = turn({"wait 2", mouse_to(4), "press", mouse_to(7, -2, 5), "release"});
        EXPECT_EQ(r, RESULT_NONE) << m.mode;
        EXPECT_EQ(Board[7], 1) << m.mode;
        expect_table_matches_board();
    }
}

// A cross standing over the panel's edge when a hole is clicked leaves no trace in the panel.
using HumanCrossTest = HumanTest;

TEST_F(HumanCrossTest, NoTraceOfThePointerInThePanel) {
    start("cga", 6, true);
    set_position("... ... ... ... ... ... ... ...", 9, 9);
    // point 14 is at row 98, column 416; its hit box ends at column 443
    EXPECT_EQ(turn({"mouse 98 443", "press"}), RESULT_NONE);
    EXPECT_EQ(Board[14], 1);
    for (int16_t row = 84; row <= 112; ++row)
        for (int16_t col = static_cast<int16_t>(board_width + 1); col < 640; ++col)
            ASSERT_EQ(gfx_get_pixel(row, col), colour_scheme.background) << row << " " << col;
}

} // namespace
