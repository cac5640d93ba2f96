// The human's capture after a mill: the prompt, the mill's frames, the refusal of a piece in a
// mill, the win that takes no piece, and the mill that brings no capture.
#include "human_fixture.h"

namespace {

const std::vector<std::string> KEYS_PROMPT = {"You have made a row and",
                                              "can remove one of my",
                                              "pieces.",
                                              "",
                                              "Choose the piece to",
                                              "remove"};
const std::vector<std::string> MOUSE_PROMPT = {"You have made a row and",
                                               "can remove one of my",
                                               "pieces.",
                                               "",
                                               "Click on the piece to",
                                               "remove"};
const std::vector<std::string> KEYS_REFUSAL = {
    "You cannot take that",   "piece because it is", "part of a row of three.", "", "",
    "- - - press a key - - -"};
const std::vector<std::string> MOUSE_REFUSAL = {
    "You cannot take that", "piece because it is", "part of a row of three.", "", "",
    "- press left button -"};

// The human holds 0 and 21 and places on 9 to make the mill 0, 9, 21 (mill 8). The computer
// holds the mill 3, 4, 5 and a lone piece on 6.
const char* const MILL_AHEAD = "o.. xxx x.. ... ... ... ... o..";
constexpr int16_t ROW = 8;

class HumanCaptureTest : public HumanTest {};

TEST_F(HumanCaptureTest, KeyboardCaptureRefusesAPieceInARowAndTakesAnother) {
    start("vga", 16, false);
    set_position(MILL_AHEAD, 5, 7);
    human_cursor = 9;
    GameResult r = turn({
        "key enter",
        [] {
            EXPECT_EQ(panel_text(), KEYS_PROMPT);
            EXPECT_TRUE(framed(0) && framed(9) && framed(21));
            EXPECT_EQ(marker_point, NO_POINT);
        },
        // the frames go with the first key, and the marker comes
        "key up",
        [] {
            EXPECT_FALSE(framed(9) || framed(21));
            EXPECT_EQ(marker_point, 0);
            EXPECT_TRUE(framed(0));
        },
        // ENTER on the human's own piece and on an empty point; R and D are nothing here
        "key enter",
        "key right",
        "key enter",
        "key r",
        "key d",
        [] {
            EXPECT_EQ(panel_text(), KEYS_PROMPT);
            EXPECT_EQ(marker_point, 1);
        },
        "key down",
        // only the Enter key's whole code chooses here, not Ctrl+M
        "key 320d",
        [] {
            EXPECT_EQ(panel_text(), KEYS_PROMPT);
            EXPECT_EQ(marker_point, 4);
        },
        "key enter",
        [] {
            EXPECT_EQ(panel_text(), KEYS_REFUSAL);
            EXPECT_EQ(marker_point, 4);
        },
        "key space",
        [] {
            EXPECT_EQ(panel_text(), KEYS_PROMPT);
            EXPECT_EQ(marker_point, 4);
            EXPECT_EQ(Board[4], -1);
        },
        "key space",
        [] { EXPECT_EQ(marker_point, 6); },
        "key enter",
    });
    EXPECT_EQ(r, RESULT_NONE);
    EXPECT_EQ(Board[6], 0);
    EXPECT_EQ(pieces_captured[SIDE_COMPUTER], 1);
    EXPECT_EQ(human_cursor, 6);
    EXPECT_FALSE(framed(0) || framed(6) || framed(9) || framed(21));
    expect_table_matches_board();
}

TEST_F(HumanCaptureTest, MouseCaptureKeepsTheRowFramedWhileChoosing) {
    start("vga", 16, true);
    set_position(MILL_AHEAD, 5, 7);
    const Step still_prompting = [] {
        EXPECT_EQ(panel_text(), MOUSE_PROMPT);
        EXPECT_TRUE(framed(0) && framed(9) && framed(21));
    };
    GameResult r = turn({
        "mouse 175 32",
        "press",
        "release",
        [] {
            EXPECT_EQ(panel_text(), MOUSE_PROMPT);
            EXPECT_EQ(pointer_shown, 1);
        },
        // beside the points, the human's own piece, an empty point, letters: each is ignored
        // at once, with no refusal whose wait would swallow the next click
        "click 150 100",
        still_prompting,
        "click 25 32",
        still_prompting,
        "click 25 224",
        still_prompting,
        "key r",
        still_prompting,
        "click 75 224",
        [] {
            EXPECT_EQ(panel_text(), MOUSE_REFUSAL);
            EXPECT_EQ(Board[4], -1);
        },
        "click 300 600",
        [] {
            EXPECT_EQ(panel_text(), MOUSE_PROMPT);
            EXPECT_TRUE(framed(0) && framed(9) && framed(21));
        },
        "mouse 125 160",
        "press",
    });
    EXPECT_EQ(r, RESULT_NONE);
    EXPECT_EQ(Board[6], 0);
    EXPECT_EQ(pieces_captured[SIDE_COMPUTER], 1);
    EXPECT_FALSE(framed(0) || framed(9) || framed(21));
    expect_table_matches_board();
}

// With six computer pieces taken the mill wins at once: no piece is chosen or moved.
TEST_F(HumanCaptureTest, TheSeventhCaptureWinsWithoutTakingAPiece) {
    for (bool mouse : {false, true}) {
        start("vga", 16, mouse);
        set_position("o.. xx. x.. ... ... ... ... o..", 0, 5);
        human_cursor = 9;
        const std::vector<std::string> win = {"You have made a row and",
                                              "can capture one of my",
                                              "pieces. This will leave",
                                              "me with two pieces,",
                                              "which means that you",
                                              "win.",
                                              "",
                                              "",
                                              mouse ? "- press left button -"
                                                    : "- - - press a key - - -"};
        GameResult r = turn({
            mouse ? "mouse 175 32" : "key enter",
            mouse ? "press" : "wait 0",
            mouse ? "release" : "wait 0",
            [&] {
                EXPECT_EQ(panel_text(), win) << mouse;
                EXPECT_TRUE(framed(0) && framed(9) && framed(21)) << mouse;
            },
            mouse ? "press" : "key space",
        });
        EXPECT_EQ(r, RESULT_HUMAN_WINS) << mouse;
        EXPECT_EQ(Board[9], 1) << mouse;
        EXPECT_EQ(pieces_captured[SIDE_COMPUTER], 6) << mouse;
        EXPECT_FALSE(framed(0) || framed(9) || framed(21)) << mouse;
        expect_table_matches_board();
    }
}

// A computer whose pieces all stand in mills loses nothing, even with six pieces already lost.
TEST_F(HumanCaptureTest, OnlyComputerPiecesInRowsMeansNoCapture) {
    start("vga", 16, false);
    set_position("o.. xxx ... ... ... ... ... o..", 0, 5);
    human_cursor = 9;
    EXPECT_EQ(turn({"key enter"}), RESULT_NONE);
    EXPECT_EQ(Board[9], 1);
    EXPECT_EQ(pieces_captured[SIDE_COMPUTER], 6);
    EXPECT_FALSE(framed(0) || framed(9) || framed(21));
    expect_table_matches_board();
}

// The marker may already stand on the one piece that can be taken: SPACE leaves it there, and
// ENTER as the first key takes it before the marker is ever drawn.
TEST_F(HumanCaptureTest, TheMarkerStartsOnATakeablePiece) {
    start("vga", 16, false);
    for (const char* first : {"key enter", "key space"}) {
        table_reset_pieces();
        set_position("ooo xxx x.. ... ... ... ... ...", 3, 6);
        human_cursor = 6;
        std::vector<Step> steps = {[] {
                                       EXPECT_EQ(marker_point, NO_POINT);
                                       EXPECT_FALSE(framed(6));
                                   },
                                   first};
        if (first[4] == 's') {
            steps.emplace_back([] {
                EXPECT_EQ(marker_point, 6);
                EXPECT_FALSE(framed(0));
            });
            steps.emplace_back("key enter");
        }
        run(steps, [] {
            human_capture(0);
            return 0;
        });
        EXPECT_EQ(Board[6], 0) << first;
        EXPECT_FALSE(framed(0) || framed(1) || framed(2) || framed(6)) << first;
        expect_table_matches_board();
    }
}

} // namespace
