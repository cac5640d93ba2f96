// The computer's turn on the emulated PC with a virtual clock: how deep the budget lets it look,
// across midnight too, its defeat when blocked, and its captures with their messages.
#include "ai/computer_turn.h"
#include "ai/search.h"
#include "game_fixture.h"

#include <thread>

namespace {

class AiTurnTest : public GameTest {
  protected:
    void SetUp() override {
        start("vga", 16, false);
        std::srand(1);
        host.on_clock = [this] { ++clock_reads; };
        host.on_wait = [this] {
            if (waits.empty() || waits.back() != panel_text()) waits.push_back(panel_text());
        };
    }
    int clock_reads = 0;
    std::vector<std::string> waits; // the panel's texts while the program waits for the human
};

// Depth 0 steps 14 to 23, depth 1 steps 11 to 10, depth 2 goes back to 14 to 23.
const char MIDGAME[] = "o.. .o. xxo ..x..x ooo ... xx.";

struct ChoiceCase {
    uint32_t start, step;
    int reads; // one before depth 0 and one after each depth
    Point from, to;
};

TEST_F(AiTurnTest, ChoiceLooksAsDeepAsTheBudgetAllows) {
    const ChoiceCase cases[] = {
        // Depth 0 alone reaches the budget.
        {4320000, 25, 2, 14, 23},
        {4320000, 40, 2, 14, 23},
        {4320000, 24, 3, 11, 10},
        {4320000, 13, 3, 11, 10},
        {4320000, 9, 4, 14, 23},
        // Across midnight: 23:59:59.90, then 0.03 (13 hundredths on), then 0.16.
        {8639990, 13, 3, 11, 10},
        {8639999, 9, 4, 14, 23},
    };
    // A choice that never stops would search on to depth 20; stop it long before.
    host.on_clock = [this] {
        if (++clock_reads > 8) throw PcExit{98};
    };
    for (const ChoiceCase& c : cases) {
        set_position(MIDGAME, 0, 0);
        std::srand(1);
        host.now = c.start;
        host.step = c.step;
        clock_reads = 0;
        Point from = NO_POINT, to = NO_POINT;
        ai_choose_move(&from, &to);
        EXPECT_EQ(clock_reads, c.reads) << c.start << " " << c.step;
        EXPECT_EQ(from, c.from) << c.start << " " << c.step;
        EXPECT_EQ(to, c.to) << c.start << " " << c.step;
        EXPECT_EQ(board_text(), "o...o.xxo..x..xooo...xx.");
        table_reset_pieces();
    }
}

// A scripted run given no clock step thinks as deep as a player's machine does in its quarter of
// a second (depth 5 to 9 by phase), and so ends: depth 6, not the deepest depth.
TEST_F(AiTurnTest, WithoutAClockStepTheSearchGoesAsDeepAsAPlayersMachine) {
    unsetenv("VELDAR_CLOCK_STEP");
    PcSettings settings;
    std::string error;
    ASSERT_TRUE(pc_settings_from_env(settings, error)) << error;
    host.on_clock = [this] {
        if (++clock_reads > 10) throw PcExit{98};
    };
    set_position(MIDGAME, 0, 0);
    host.step = settings.clock_step;
    Point from = NO_POINT, to = NO_POINT;
    ai_choose_move(&from, &to);
    EXPECT_EQ(clock_reads, 8) << "one read before depth 0 and one after each of depths 0 to 6";
}

// On a PC of its own the clock moves by the search's work on that processor alone, so a faster
// processor looks deeper in each phase, and the same one always as deep.
TEST_F(AiTurnTest, FasterProcessorsLookDeeperInEveryPhase) {
    const struct {
        const char* phase;
        const char* cells;
        int16_t computer_in_hand, human_in_hand;
        int depths[4]; // xt, at, 386, 486
    } cases[] = {
        {"empty", "... ... ... ...... ... ... ...", 9, 9, {1, 2, 2, 3}},
        {"half", ".o. .x. ... .xo.o. .x. .ox ...", 5, 5, {2, 2, 3, 4}},
        {"crowded", "xo. ox. o.x oxo.xo .xo xo. ox.", 0, 0, {2, 3, 4, 5}},
        {"open", "x.. .o. .x. o.x..o .x. .o. x.o", 0, 0, {2, 3, 4, 5}},
        {"ending", "x.. ... o.x ..o.x. .o. ..x ..o", 0, 0, {2, 3, 4, 5}},
    };
    host.step = 0;
    for (const auto& c : cases) {
        for (uint8_t cpu = PC_CPU_XT; cpu <= PC_CPU_486; ++cpu) {
            SCOPED_TRACE(std::string(c.phase) + " on " + pc_cpus[cpu].name);
            pc_cpu_choose(cpu);
            set_position(c.cells, c.computer_in_hand, c.human_in_hand);
            std::srand(1);
            clock_reads = 0;
            Point from = NO_POINT, to = NO_POINT;
            ai_choose_move(&from, &to);
            EXPECT_EQ(clock_reads - 2, c.depths[cpu]);
            if (cpu > PC_CPU_XT) {
                EXPECT_GE(c.depths[cpu], c.depths[cpu - 1]);
            }
            table_reset_pieces();
        }
        EXPECT_GT(c.depths[PC_CPU_486], c.depths[PC_CPU_XT]);
    }
    pc_cpu_choose(PC_CPU_HOST);
}

// On the real clock too the processor's work alone sets how deep a choice goes, wherever in a
// tick of the clock it begins and however busy the host is: the 486, whose work the host does
// in the largest share of its time, makes the same choices at each start, here and under load
// (scripts/cpu_under_load.sh runs this case again with every core busy).
TEST_F(AiTurnTest, OnTheRealClockTheWorkAloneSetsTheChoice) {
    class RealClockHost : public PcHost {
      public:
        int reads = 0;
        void poll_input(PcPoll) override {}
        void idle(PcPoll) override {}
        uint32_t time_of_day() override {
            ++reads;
            uint32_t now = pc_real_time_of_day();
            std::this_thread::sleep_until(pc_real_caught_up());
            return now;
        }
    } real;
    const struct {
        const char* cells;
        int16_t in_hand; // each side's
        int reads;
        Point from, to;
    } cases[] = {
        // Depths 4, 5 and 5, as on the clock that the work alone moves.
        {".o. .x. ... .xo.o. .x. .ox ...", 5, 6, POINT_IN_HAND, 3},
        {"xo. ox. o.x oxo.xo .xo xo. ox.", 0, 7, 4, 7},
        {"x.. .o. .x. o.x..o .x. .o. x.o", 0, 7, 7, 6},
    };
    pc_cpu_choose(PC_CPU_486);
    pc_set_host(&real);
    for (int start = 0; start < 2; ++start) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.cells);
            set_position(c.cells, c.in_hand, c.in_hand);
            std::srand(1);
            real.reads = 0;
            Point from = NO_POINT, to = NO_POINT;
            ai_choose_move(&from, &to);
            EXPECT_EQ(real.reads, c.reads);
            EXPECT_EQ(from, c.from);
            EXPECT_EQ(to, c.to);
            table_reset_pieces();
        }
    }
    pc_set_host(&host);
    pc_cpu_choose(PC_CPU_HOST);
}

// With the clock standing still the budget never runs out: depth 20 is the last. Every step of
// the computer leaves the human's one piece hemmed in, so each depth is quick.
TEST_F(AiTurnTest, DeepeningEndsAtItsDeepestDepth) {
    set_position("oxx .x. ... xx.... ... ... x..", 0, 0);
    host.step = 0;
    Point from = NO_POINT, to = NO_POINT;
    ai_choose_move(&from, &to);
    EXPECT_EQ(clock_reads, AI_MAX_DEPTH + 2);
    EXPECT_TRUE(board_can_step(SIDE_COMPUTER, from, to)) << from << " " << to;
}

// The computer's three stones at 0, 2 and 21 are hemmed in by the human's.
const char COMPUTER_HEMMED_IN[] = "xox ... ... o....o ... ... xo.";

TEST_F(AiTurnTest, BlockedInTheMovingPhaseLosesAtOnce) {
    set_position(COMPUTER_HEMMED_IN, 0, 0);
    host.play("k");
    EXPECT_EQ(ai_computer_turn(), RESULT_HUMAN_WINS);
    EXPECT_EQ(waits, std::vector<std::string>{"I cannot move/- - - press a key - - -"});
    EXPECT_TRUE(host.record_used_up());
    EXPECT_EQ(board_text(), "xox......o....o......xo.");
    EXPECT_GT(panel_dirty_top, panel_dirty_bottom) << "the panel is clear";
}

// In the placing phase a free point is always there, whatever the pieces on the board.
TEST_F(AiTurnTest, BlockedPiecesWhilePlacingAreNoDefeat) {
    set_position(COMPUTER_HEMMED_IN, 1, 0);
    EXPECT_EQ(ai_computer_turn(), RESULT_NONE);
    EXPECT_EQ(waits, std::vector<std::string>{});
    EXPECT_EQ(pieces_in_hand[SIDE_COMPUTER], 0);
    int16_t computer_pieces = 0;
    for (int16_t v : Board)
        computer_pieces = static_cast<int16_t>(computer_pieces + (v == -1));
    EXPECT_EQ(computer_pieces, 4);
    EXPECT_EQ(player_table_mismatch(), "");
}

TEST_F(AiTurnTest, NothingToTakeWhenEveryHumanPieceIsInARow) {
    set_position("xxx ... ... ...... ... ... ooo", 6, 6);
    std::vector<uint32_t> before = screen_picture();
    EXPECT_EQ(ai_computer_capture(0), RESULT_NONE);
    EXPECT_EQ(clock_reads, 0);
    EXPECT_EQ(waits, std::vector<std::string>{});
    EXPECT_EQ(screen_picture(), before) << "a highlight or a message was left";
    EXPECT_EQ(board_text(), "xxx..................ooo");
    EXPECT_EQ(pieces_captured[SIDE_HUMAN], 0);
}

TEST_F(AiTurnTest, WinningRowSaysSoAndTakesNothing) {
    set_position("xxx ... ... oo.... ... ... .o.", 0, 0);
    ASSERT_EQ(pieces_captured[SIDE_HUMAN], 6);
    std::vector<uint32_t> before = screen_picture(), during;
    host.on_wait = [&] {
        if (during.empty()) during = screen_picture(), waits.push_back(panel_text());
    };
    host.play("k");
    EXPECT_EQ(ai_computer_capture(0), RESULT_COMPUTER_WINS);
    EXPECT_EQ(clock_reads, 0) << "no choice is made";
    ASSERT_EQ(waits.size(), 1u);
    EXPECT_EQ(waits[0], "I have made a row and/can capture one of your/pieces. This will leave/you "
                        "with two pieces,/which means that I win./- - - press a key - - -");
    EXPECT_NE(during, before) << "the row is framed while the message waits";
    EXPECT_EQ(screen_picture(), before) << "the frames and the message are gone";
    EXPECT_EQ(board_text(), "xxx......oo...........o.");
    EXPECT_EQ(pieces_captured[SIDE_HUMAN], 6);
    EXPECT_EQ(player_table_mismatch(), "");
}

TEST_F(AiTurnTest, RowTakesAHumanPieceWithItsMessage) {
    set_position("xxx ... ... oo.... ... ... ooo", 6, 1);
    std::vector<std::string> during_search;
    host.on_clock = [&] {
        if (during_search.empty()) during_search.push_back(panel_text());
    };
    EXPECT_EQ(ai_computer_capture(0), RESULT_NONE);
    EXPECT_EQ(during_search, std::vector<std::string>{"I have made a row and/can remove one of "
                                                      "your/pieces."});
    EXPECT_EQ(waits, std::vector<std::string>{});
    EXPECT_EQ(board_text(), "xxx......o...........ooo");
    EXPECT_EQ(pieces_captured[SIDE_HUMAN], 4);
    EXPECT_GT(panel_dirty_top, panel_dirty_bottom) << "the panel is clear";
    EXPECT_EQ(player_table_mismatch(), "");
}

// The top piece of the computer's store travels, one position after another, to its point, and
// the position learns of the placement only when the piece has arrived.
TEST_F(AiTurnTest, PlacementSlidesFromTheStore) {
    set_position("... ... ... ...... ... ... ...", 9, 9);
    Sprite* moving = hand_stacks[SIDE_COMPUTER];
    std::vector<std::pair<int16_t, int16_t>> path{{moving->row, moving->col}};
    std::string board_on_the_way;
    host.on_clock = [&] {
        if (path.back() == std::make_pair(moving->row, moving->col)) return;
        path.emplace_back(moving->row, moving->col);
        board_on_the_way = board_text();
    };
    EXPECT_EQ(ai_computer_turn(), RESULT_NONE);
    path.emplace_back(moving->row, moving->col);
    Point to = NO_POINT;
    for (Point p = 0; p < POINT_COUNT; ++p)
        if (Board[p] == -1) to = p;
    ASSERT_NE(to, NO_POINT);
    EXPECT_EQ(piece_stacks[to], moving);
    EXPECT_GT(path.size(), 3u);
    EXPECT_EQ(path.back(),
              std::make_pair(static_cast<int16_t>(point_centre_row[to] - piece_height / 2),
                             static_cast<int16_t>(point_centre_col[to] - piece_width / 2)));
    EXPECT_EQ(board_on_the_way, "........................");
    EXPECT_EQ(pieces_in_hand[SIDE_COMPUTER], 8);
    EXPECT_EQ(player_table_mismatch(), "");
}

} // namespace
