// The human's turn with the keyboard: the marker along the lines, SPACE, ENTER, the help texts
// and the direction lines, and the keys that do nothing.
#include "human_fixture.h"

#include "input/keyboard.h"

namespace {

class HumanKeysTest : public HumanTest {
  protected:
    void SetUp() override { start("vga", 16, false); }
};

const std::vector<std::string> PLACING_HELP = {"Use the arrow keys to",
                                               "pick the hole to play",
                                               "into and press ENTER.",
                                               "",
                                               "SPACE moves the marker",
                                               "to the next possible",
                                               "hole",
                                               "",
                                               "R - Resign      ",
                                               "D - offer a Draw"};
const std::vector<std::string> MOVING_HELP = {"Use the arrow keys to",
                                              "pick the piece to move",
                                              "and press ENTER.",
                                              "",
                                              "SPACE moves the marker",
                                              "to the next movable",
                                              "piece",
                                              "",
                                              "R - Resign      ",
                                              "D - offer a Draw"};

TEST_F(HumanKeysTest, PlacingWalksTheMarkerAlongTheLinesAndEnterPlaces) {
    set_position("x.. ... ... ... ... ... ... ...", 8, 9);
    human_cursor = 1;
    GameResult r = turn({
        [] {
            EXPECT_EQ(panel_text(), PLACING_HELP);
            EXPECT_EQ(marker_point, 1);
        },
        "key left",
        // the marker moves onto an occupied point, and ENTER there is ignored
        [] { EXPECT_EQ(marker_point, 0); },
        "key enter",
        "key down",
        [] { EXPECT_EQ(marker_point, 9); },
        // an arrow with no line that way, and keys that mean nothing here
        "key left",
        "key x",
        "key esc",
        "key f1",
        [] { EXPECT_EQ(marker_point, 9); },
        "key right",
        "key enter",
    });
    EXPECT_EQ(r, RESULT_NONE);
    EXPECT_EQ(Board[10], 1);
    EXPECT_EQ(pieces_in_hand[SIDE_HUMAN], 8);
    EXPECT_EQ(human_cursor, 10);
    expect_table_matches_board();
}

// Any key whose character is 13 chooses: the main Enter, the keypad Enter and Ctrl+M.
TEST_F(HumanKeysTest, EveryCarriageReturnChooses) {
    for (const char* enter : {"key enter", "key kpenter", "key 320d"}) {
        table_reset_pieces();
        set_position("... ... ... ... ... ... ... ...", 9, 9);
        human_cursor = 5;
        EXPECT_EQ(turn({enter}), RESULT_NONE) << enter;
        EXPECT_EQ(Board[5], 1) << enter;
        expect_table_matches_board();
    }
}

TEST_F(HumanKeysTest, SpaceJumpsToTheNextFreeHoleAndWrapsToZero) {
    set_position("... ... ... ... ... ... ... .xx", 7, 9);
    human_cursor = 21;
    EXPECT_EQ(turn({"key space", [] { EXPECT_EQ(marker_point, 0); }, "key enter"}), RESULT_NONE);
    EXPECT_EQ(Board[0], 1);
    expect_table_matches_board();
}

TEST_F(HumanKeysTest, EnterAloneMovesAPieceWithOneFreeNeighbour) {
    // 0 is free only downwards; 2 cannot move
    set_position("oxo ... ... .x. ..x ... ... ...", 0, 0);
    human_cursor = 2;
    GameResult r = turn({
        [] { EXPECT_EQ(panel_text(), MOVING_HELP); },
        // ENTER on a piece that cannot move is ignored
        "key enter",
        "key space",
        [] { EXPECT_EQ(marker_point, 0); },
        "key enter",
    });
    EXPECT_EQ(r, RESULT_NONE);
    EXPECT_EQ(Board[0], 0);
    EXPECT_EQ(Board[9], 1);
    EXPECT_EQ(human_cursor, 0);
    expect_table_matches_board();
}

TEST_F(HumanKeysTest, TwoOpenWaysShowTheirDirectionLines) {
    // 13 is free upwards (5) and to the right (14), closed to the left (12) and down (20)
    set_position("... ... ... ... xo. ... ..x ...", 0, 0);
    human_cursor = 13;
    GameResult r = turn({
        "key enter",
        [] {
            EXPECT_EQ(panel_text(), (std::vector<std::string>{"Press \x18 to move up   ", "",
                                                              "Press \x1A to move right"}));
            EXPECT_EQ(marker_point, 13);
        },
        // closed ways, letters and SPACE do nothing here
        "key left",
        "key down",
        "key r",
        "key d",
        "key space",
        "key enter",
        [] { EXPECT_EQ(marker_point, 13); },
        "key right",
    });
    EXPECT_EQ(r, RESULT_NONE);
    EXPECT_EQ(Board[14], 1);
    EXPECT_EQ(Board[13], 0);
    expect_table_matches_board();
}

} // namespace
