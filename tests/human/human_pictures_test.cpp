// What the player sees during the turn, pinned against goldens of the panel that were looked at
// (tests/golden), with shots of the whole screen in the test output: the button bars, the help,
// the direction lines, the resign menu and question, and the computer's acceptance.
#include "human_fixture.h"

namespace {

class HumanPicturesTest : public HumanTest {
  protected:
    // The panel's text grid with a few rows above and below.
    void start_mode(VideoMode mode, bool mouse) {
        start(mode == 16 ? "vga" : "cga", mode, mouse);
        first = static_cast<int16_t>(panel_top - 8);
        last = static_cast<int16_t>(panel_bottom + 8);
    }
    void golden(const char* name) const { expect_golden(name, first, last); }
    int16_t first = 0, last = 0;
};

TEST_F(HumanPicturesTest, Mode16ByMouse) {
    start_mode(16, true);
    set_position("o.. ... ... ... ..x ... ... ...", 8, 8);
    GameResult r = turn({
        "mouse 300 300",
        [this] { golden("human_bar_placing_16"); },
        "mouse 180 544",
        [] { save_shot("human_bar_resign_lit_16"); },
        "press",
        "release",
        "wait 2",
        "mouse 199 544",
        [this] { golden("human_resign_menu_16"); },
        "press",
        "release",
        "wait 2",
        "mouse 210 544",
        "press",
        "release",
        "wait 2",
        "click 160 544",
        [this] { golden("human_accept_16"); },
        "press",
    });
    EXPECT_EQ(r, RESULT_DRAW);
}

TEST_F(HumanPicturesTest, Mode16DragAndCapture) {
    start_mode(16, true);
    // the human steps 3 down to 10 by mouse and makes the mill 9, 10, 11
    set_position("x.x o.. ... o.o ... ... xx. ...", 0, 0);
    GameResult r = turn({
        "mouse 75 96",
        "press",
        "mouse 130 110",
        [] { save_shot("human_drag_16"); },
        "mouse 175 96",
        "release",
        "wait 2",
        [] { save_shot("human_capture_prompt_16"); },
        "mouse 25 32",
        "press",
    });
    EXPECT_EQ(r, RESULT_NONE);
    expect_table_matches_board();
}

TEST_F(HumanPicturesTest, Mode16ByKeys) {
    start_mode(16, false);
    set_position("... ... ... ... ... ... ... ...", 9, 9);
    human_cursor = 4;
    GameResult r = turn({
        [this] { golden("human_help_placing_16"); },
        "key r",
        [this] { golden("human_resign_question_16"); },
        "key n",
        "key enter",
    });
    EXPECT_EQ(r, RESULT_NONE);
}

TEST_F(HumanPicturesTest, Mode6ByKeys) {
    start_mode(6, false);
    // 19 can go up, down, left and right
    set_position("ooo ... ... ... ... ... .o. ...", 0, 0);
    human_cursor = 19;
    EXPECT_EQ(turn({"key enter", [this] { golden("human_directions_6"); }, "key up"}), RESULT_NONE);
    GameResult r = turn({
        [this] { golden("human_help_moving_6"); },
        "key d",
        [this] { golden("human_draw_question_6"); },
        "key y",
        [this] { golden("human_accept_6"); },
        "key space",
    });
    EXPECT_EQ(r, RESULT_DRAW);
    EXPECT_EQ(Board[16], 1);
}

TEST_F(HumanPicturesTest, Mode6CaptureRefusal) {
    start_mode(6, false);
    // the human places on 9 to make the mill 0, 9, 21; the computer's mill 3, 4, 5 is safe
    set_position("o.. xxx x.. ... ... ... ... o..", 4, 6);
    human_cursor = 9;
    GameResult r = turn({
        "key enter",
        [] { save_shot("human_capture_prompt_6"); },
        "key up",
        "key right",
        "key down",
        "key enter",
        [this] { golden("human_refusal_6"); },
        "key space",
        "key space",
        "key enter",
    });
    EXPECT_EQ(r, RESULT_NONE);
    expect_table_matches_board();
}

TEST_F(HumanPicturesTest, Mode6ByMouse) {
    start_mode(6, true);
    set_position("o.. ... ... ... ... ... ... ...", 8, 0);
    GameResult r = turn({
        "mouse 100 300",
        [this] { golden("human_bar_moving_6"); },
        "mouse 14 32",
        "press",
        "mouse 50 40",
        [] { save_shot("human_drag_6"); },
        "mouse 98 32",
        "release",
    });
    EXPECT_EQ(r, RESULT_NONE);
    expect_table_matches_board();
}

} // namespace
