// Resigning and offering a draw at the human's choice, by the buttons or by R and D: confirmed,
// the game ends; declined, the choice starts again as it was.
#include "human_fixture.h"

#include "table/menu.h"

namespace {

class HumanDialogTest : public HumanTest {};

const std::vector<std::string> PLACING_HELP_TOP = {"Use the arrow keys to",
                                                   "pick the hole to play"};

// In 640 x 350 the dialog's menu boxes are rows 151 to 182 (the first choice) and 183 to 214.
// A script waits between a release and the next press, so that the program sees the button up,
// and before moving the mouse where the program has just placed the pointer itself.
TEST_F(HumanDialogTest, ConfirmedEndsTheGameAndDeclinedGivesTheChoiceBack) {
    struct Case {
        const char* name;
        bool mouse;
        std::vector<Step> steps;
        GameResult result;
    };
    auto help_again = [] {
        EXPECT_EQ(marker_point, 3);
        std::vector<std::string> top = panel_text();
        top.resize(2);
        EXPECT_EQ(top, PLACING_HELP_TOP);
    };
    auto bar_again = [] {
        EXPECT_EQ(button_count, 2);
        EXPECT_EQ(pointer_shown, 1);
        EXPECT_EQ(pointer_row, 180);
        EXPECT_EQ(pointer_col, 544);
    };
    const Case cases[] = {
        {"resign, Y", false, {"key r", "key x", "key 1", "key y"}, RESULT_COMPUTER_WINS},
        {"resign, N", false, {"key R", "key n", help_again, "key enter"}, RESULT_NONE},
        {"draw, Y", false, {"key d", "key Y", [] {}, "key space"}, RESULT_DRAW},
        {"draw, N", false, {"key D", "key N", help_again, "key enter"}, RESULT_NONE},
        {"resign, given",
         true,
         {"mouse 180 544", "press", "release", "mouse 160 544", "press"},
         RESULT_COMPUTER_WINS},
        {"resign, carry on",
         true,
         {"mouse 180 544", "press", "release", "wait 2", "click 199 544", "wait 2", bar_again,
          "mouse 75 96", "press"},
         RESULT_NONE},
        {"draw, offered",
         true,
         {"mouse 210 544", "press", "release", "wait 2", "click 160 544", "wait 2", "mouse 300 600",
          "press"},
         RESULT_DRAW},
        {"draw, carry on",
         true,
         {"mouse 210 544", "press", "release", "wait 2", "click 199 544", "wait 2", "mouse 75 96",
          "press"},
         RESULT_NONE},
    };
    for (const Case& c : cases) {
        start("vga", 16, c.mouse);
        set_position("... ... ... ... ... ... ... ...", 9, 9);
        human_cursor = 3;
        EXPECT_EQ(turn(c.steps), c.result) << c.name;
        EXPECT_EQ(Board[3], c.result == RESULT_NONE) << c.name;
        EXPECT_EQ(pieces_in_hand[SIDE_HUMAN], c.result == RESULT_NONE ? 8 : 9) << c.name;
        expect_table_matches_board();
    }
}

// While a piece is to be moved: the bar comes back after a declined dialog and the drag works.
TEST_F(HumanDialogTest, DeclinedWhileMovingByMouse) {
    start("vga", 16, true);
    set_position("o.. ... ... ... ... ... ... ...", 0, 0);
    GameResult r = turn({
        "mouse 210 544",
        "press",
        "release",
        "wait 2",
        "click 199 544",
        "wait 2",
        "mouse 25 32",
        "press",
        "mouse 25 224",
        "release",
    });
    EXPECT_EQ(r, RESULT_NONE);
    EXPECT_EQ(Board[1], 1);
    expect_table_matches_board();
}

TEST_F(HumanDialogTest, DrawAccepted) {
    EXPECT_EQ(draw_accepted(), 1);
}

// The machine's own exit is not the turn's: it passes through the turn to where the program
// started.
TEST_F(HumanDialogTest, TheMachinesExitPassesThroughTheTurn) {
    start("vga", 16, false);
    set_position("... ... ... ... ... ... ... ...", 9, 9);
    std::string error;
    ASSERT_TRUE(host.load_text("", "empty", error));
    host.restart();
    int status = -1;
    try {
        human_turn();
    } catch (const PcExit& e) {
        status = e.status;
    }
    EXPECT_EQ(status, SCRIPT_ENDED_STATUS);
}

} // namespace
