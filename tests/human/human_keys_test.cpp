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

// Any key whose character is 13 chooses: Enter on either keyboard, and Ctrl+M.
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

// The arrows follow the lines onto any point; SPACE looks ahead for the next point that fits and
// never gives the point it starts from.
TEST_F(HumanKeysTest, CursorSteps) {
    struct Case {
        const char* cells;
        uint16_t key;
        Point from;
        int16_t mode;
        Point expected;
    };
    const char* const empty = "... ... ... ... ... ... ... ...";
    // human pieces: 0 hemmed in, 4 and 23 free to move; computer pieces: 9, 10, 11 a mill, the
    // others free to be taken
    const char* const mixed = "oxx .ox ... xxx x.x ... ... x.o";
    const Case cases[] = {
        {empty, KEY_UP, 19, CURSOR_FREE_HOLE, 16},
        {empty, KEY_DOWN, 19, CURSOR_FREE_HOLE, 22},
        {empty, KEY_LEFT, 19, CURSOR_FREE_HOLE, 18},
        {empty, KEY_RIGHT, 19, CURSOR_FREE_HOLE, 20},
        {empty, KEY_UP, 0, CURSOR_FREE_HOLE, NO_POINT},
        {empty, KEY_RIGHT, 11, CURSOR_FREE_HOLE, NO_POINT}, // 11 and 12 are not neighbours
        {mixed, KEY_LEFT, 2, CURSOR_FREE_HOLE, 1},          // onto an occupied point
        {empty, 0x3920, 23, CURSOR_FREE_HOLE, 0},           // SPACE wraps
        {empty, 0x39A0, 5, CURSOR_FREE_HOLE, 6},            // only the low seven bits count
        {mixed, 0x3920, 1, CURSOR_FREE_HOLE, 3},
        {mixed, 0x3920, 23, CURSOR_MOVABLE, 4},
        {mixed, 0x3920, 4, CURSOR_MOVABLE, 23},
        {"o.. ... ... ... ... ... ... ...", 0x3920, 0, CURSOR_MOVABLE, NO_POINT},
        {mixed, 0x3920, 0, CURSOR_TAKEABLE, 1},
        {mixed, 0x3920, 5, CURSOR_TAKEABLE, 12}, // past the mill 9, 10, 11
        {"... ... ... ... ... ... ... x..", 0x3920, 21, CURSOR_TAKEABLE, NO_POINT},
        {"xxx ... ... ... ... ... ... ...", 0x3920, 5, CURSOR_TAKEABLE, NO_POINT},
        {empty, KEY_ENTER, 3, CURSOR_FREE_HOLE, NO_POINT},
        {empty, 0x4838, 19, CURSOR_FREE_HOLE, NO_POINT}, // keypad 8 with Num Lock on
        {empty, 0x0E08, 19, CURSOR_FREE_HOLE, NO_POINT},
    };
    for (const Case& c : cases) {
        table_reset_pieces();
        set_position(c.cells, 0, 0);
        EXPECT_EQ(human_step_cursor(c.key, c.from, c.mode), c.expected)
            << c.cells << " key " << std::hex << c.key << std::dec << " from " << c.from << " mode "
            << c.mode;
    }
}

TEST_F(HumanKeysTest, SpaceStaysPutWhenNoOtherPieceCanMove) {
    // 0 is hemmed in; 23 can go up to 14 only
    set_position("ox. ... ... x.. ... ... ... .xo", 0, 0);
    human_cursor = 23;
    GameResult r = turn({"key space", [] { EXPECT_EQ(marker_point, 23); }, "key enter"});
    EXPECT_EQ(r, RESULT_NONE);
    EXPECT_EQ(Board[14], 1);
    EXPECT_EQ(Board[23], 0);
    expect_table_matches_board();
}

// With either input: the message, its prompt and the wait, and the game is lost.
TEST_F(HumanKeysTest, ABlockedHumanLosesWithoutAChoice) {
    for (bool mouse : {false, true}) {
        start("vga", 16, mouse);
        // 0 and 1 are hemmed in by computer pieces on 2, 4 and 9
        set_position("oox .x. ... x.. ... ... ... ...", 0, 0);
        const std::vector<std::string> blocked = {
            "You cannot move", "", "", mouse ? "- press left button -" : "- - - press a key - - -"};
        GameResult r = turn({
            [&] {
                EXPECT_EQ(panel_text(), blocked) << mouse;
                EXPECT_EQ(marker_point, NO_POINT);
                EXPECT_EQ(pointer_shown, 0);
            },
            mouse ? "press" : "key space",
        });
        EXPECT_EQ(r, RESULT_COMPUTER_WINS) << mouse;
        EXPECT_EQ(Board[0], 1);
        EXPECT_EQ(Board[1], 1);
        expect_table_matches_board();
    }
}

// The marker is never reset: each keyboard choice starts where the last one left it.
TEST_F(HumanKeysTest, TheMarkerStartsWhereTheLastChoiceLeftIt) {
    set_position("... ... ... ... ... ... ... ...", 9, 9);
    human_cursor = 17;
    EXPECT_EQ(turn({"key up", "key enter"}), RESULT_NONE);
    EXPECT_EQ(turn({[] { EXPECT_EQ(marker_point, 12); }, "key right", "key enter"}), RESULT_NONE);
    EXPECT_EQ(Board[12], 1);
    EXPECT_EQ(Board[13], 1);
    EXPECT_EQ(human_cursor, 13);
    expect_table_matches_board();
}

} // namespace
