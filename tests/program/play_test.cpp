// One game's turn loop and its end: who opens, the announcement of each result and the score.
#include "game_fixture.h"

#include <algorithm>
#include <iterator>

namespace {

struct Opening {
    Side last_mover;
    const char* board_at_first_choice;
    int16_t computer_in_hand;
};

TEST_F(GameTest, TheOtherSideThanTheLastMoverOpens) {
    const Opening cases[] = {
        {SIDE_COMPUTER, "........................", 9},
        {SIDE_HUMAN, "...................x....", 8},
    };
    for (const Opening& c : cases) {
        start("vga", 16, false);
        std::string first_board;
        int16_t in_hand = -1;
        host.on_wait = [&] {
            if (!first_board.empty()) return;
            first_board = board_text();
            in_hand = pieces_in_hand[SIDE_COMPUTER];
        };
        play("r k", 9, c.last_mover);
        EXPECT_EQ(first_board, c.board_at_first_choice) << c.last_mover;
        EXPECT_EQ(in_hand, c.computer_in_hand) << c.last_mover;
        EXPECT_EQ(pieces_in_hand[SIDE_HUMAN], 9);
        EXPECT_EQ(score_computer, 1);
    }
}

struct Ending {
    const char* record;
    const char* announcement;
    int16_t human_score, computer_score;
};

// The panel while the result waits for the human is the announcement's and nothing else.
TEST_F(GameTest, EachResultIsAnnouncedAndCounted) {
    const Ending cases[] = {
        {"p4 p5 r k", "I win!", 0, 1},
        {"p9 p11 p3 p13 p7 p2 p19 p17 p8 m17-16 m8-12 k k", "You win!", 1, 0},
        {"p4 d k k", "A draw!", 0, 0},
    };
    for (const Ending& c : cases) {
        start("vga", 16, false);
        score_human = 3, score_computer = 5;
        std::vector<uint32_t> at_the_end;
        host.on_wait = [&] {
            if (host.next_action == host.actions.size()) at_the_end = screen_picture();
        };
        play(c.record, 13, SIDE_COMPUTER);
        EXPECT_EQ(score_human, 3 + c.human_score) << c.record;
        EXPECT_EQ(score_computer, 5 + c.computer_score) << c.record;
        EXPECT_GT(panel_dirty_top, panel_dirty_bottom) << "the panel is left clear";

        std::vector<uint32_t> blank = screen_picture();
        panel_announce("", c.announcement, "");
        std::vector<uint32_t> expected = screen_picture();
        EXPECT_NE(expected, blank);
        EXPECT_EQ(at_the_end, expected) << c.announcement;
    }
}

// A turn that loses a piece stops the game at once in a build with assertions, before the next
// turn plays on a position that cannot arise.
TEST_F(GameTest, ATurnThatBreaksNineASideStopsTheGame) {
#ifdef NDEBUG
    GTEST_SKIP() << "assertions are compiled out of this build";
#endif
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            start("vga", 16, false);
            // The computer's first piece vanishes while the human thinks.
            host.on_wait = [] { std::replace(std::begin(Board), std::end(Board), -1, 0); };
            play("p4 p5 r k", 9, SIDE_HUMAN);
        },
        "board_is_consistent");
}

} // namespace
