// Scripted games photographed as a player sees them, as numbered pictures under
// test-output/games/: the keyboard in mode 16, the mouse in mode 6 and the keyboard in mode 0.
// Each still has to reach its result.
#include "game_fixture.h"
#include "test_paths.h"

#include <filesystem>

namespace {

struct PhotographedGame {
    const char* name;
    const char* adapters;
    VideoMode mode;
    bool mouse;
    uint32_t clock_step;
    Side last_mover;
    const char* record;
    int16_t human_score, computer_score;
};

// A failing case, and ctest's list, name the game, not its bytes.
void PrintTo(const PhotographedGame& g, std::ostream* os) {
    *os << g.name;
}

const PhotographedGame photographed[] = {
    {"keys16", "vga", 16, false, 9, SIDE_COMPUTER,
     "s:placing_help c:computer_slide p10 s:after_first_pair p20 p4 p14 p21 p2 p12 p22 "
     "f:computer_row p16 s:moving_help h12-8 s:direction_lines u12-8 m8-12 m10-11 "
     "R s:resign_question N m21-9 m22-19 m12-17 m20-13 m14-23 m13-14 s:capture_prompt t3 "
     "s:refusal k t1 m11-6 m9-10 m17-12 m12-17 m17-12 m19-16 m23-22 m14-13 m13-14 m4-1 m12-13 "
     "m13-12 m6-11 m14-2 m10-9 m9-0 m12-13 m13-12 s:computer_wins_by_row k s:result_i_win k",
     0, 1},
    {"mouse6", "cga", 6, true, 9, SIDE_HUMAN,
     "s:button_bar c:computer_slide p20 p16 p23 p0 p11 p18 p4 p12 p2 s:moving_buttons "
     "h12-5 s:drag_toward_a_far_point u12-5 s:snapped_back h12-8 s:drag u12-8 R s:resign_menu N D "
     "s:draw_menu Y s:i_accept k "
     "s:result_a_draw k",
     0, 0},
    {"keys0", "hercules", 0, false, 13, SIDE_COMPUTER,
     "p9 p11 p3 p13 p7 p2 p19 p17 p8 m17-16 m8-12 s:i_cannot_move k s:result_you_win k", 1, 0},
};

class PhotographedGameTest : public GameTest,
                             public ::testing::WithParamInterface<PhotographedGame> {};

TEST_P(PhotographedGameTest, ReachesItsResult) {
    const PhotographedGame& g = GetParam();
    std::filesystem::path dir = test_output("games") / g.name;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    start(g.adapters, g.mode, g.mouse);
    host.shot_prefix = (dir / "").string();
    play(g.record, g.clock_step, g.last_mover);
    EXPECT_EQ(score_human, g.human_score);
    EXPECT_EQ(score_computer, g.computer_score);
    EXPECT_EQ(host.flight_shot, "") << "no slide of the computer was photographed";
    EXPECT_EQ(host.mill_shot, "") << "no mill of the computer was photographed";
}

INSTANTIATE_TEST_SUITE_P(Evidence, PhotographedGameTest, ::testing::ValuesIn(photographed),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
