// The whole program under a script, from the adapter to the exit screen.
#include "machine_fixture.h"

#include "board/board.h"
#include "pc/video.h"
#include "program/entry.h"
#include "program/game.h"
#include "table/colours.h"
#include "table/layout.h"
#include "table/panel.h"

#include <set>
#include <string>
#include <vector>

namespace {

// A script host that notes what the player was shown whenever the program waits for input.
class WatchingHost : public ScriptHost {
  public:
    std::vector<std::string> panels; // the panel's first two lines, each time they changed
    std::set<VideoMode> modes;       // the graphics modes the program waited in
    std::vector<int16_t> openers;    // per game: computer pieces on the board at the first choice

    void poll_input(PcPoll what) override {
        uint8_t bios = video_bios_mode();
        if (bios != 3 && (bios != 7 || video_hercules_graphics_shown())) modes.insert(video_mode);
        std::string panel = std::string(panel_lines[0]) + "/" + panel_lines[1] + "/" +
                            panel_lines[2] + "/" + panel_lines[4];
        if (panels.empty() || panels.back() != panel) {
            panels.push_back(panel);
            if (panel.rfind("Use the arrow keys to", 0) == 0 && pieces_in_hand[SIDE_HUMAN] == 9)
                openers.push_back(static_cast<int16_t>(9 - pieces_in_hand[SIDE_COMPUTER]));
        }
        ScriptHost::poll_input(what);
    }
};

class ProgramTest : public ::testing::Test {
  protected:
    void TearDown() override {
        pc_set_host(nullptr);
        inverse_mono = 0;
    }

    // Runs the program on a machine with these adapters; the exit status.
    int run(const char* adapter_names, bool mouse, std::vector<std::string> words,
            const std::string& script, uint32_t clock_start = 12u * 60 * 60 * 100) {
        PcSettings s;
        EXPECT_TRUE(pc_settings_adapters(adapter_names, s)) << adapter_names;
        s.mouse = mouse;
        s.virtual_clock = true;
        s.clock_start = clock_start;
        // A step of 13 hundredths a read keeps the computer's search shallow and quick.
        s.clock_step = 13;
        pc_power_on(s);
        games_played = 0; // the count lives for a run of the program: each run here is one
        std::string error;
        EXPECT_TRUE(host.load_text(script, "program script", error)) << error;
        pc_set_host(&host);
        std::vector<char*> argv;
        for (std::string& w : words)
            argv.push_back(w.data());
        testing::internal::CaptureStdout();
        int status = pc_run_program(game_main, static_cast<int>(argv.size()), argv.data());
        out = testing::internal::GetCapturedStdout();
        return status;
    }

    bool shown(const std::string& panel) const {
        for (const std::string& p : host.panels)
            if (p.find(panel) != std::string::npos) return true;
        return false;
    }

    WatchingHost host;
    std::string out;
};

// No instructions; resign at the first choice and acknowledge; the interlude's three screens.
const char* const RESIGN_FIRST_GAME = "key n\nkey r\nkey y\nkey space\n"
                                      "key space\nkey space\nkey space\n";
const char* const LEAVE = "key n\nkey esc\n";

TEST_F(ProgramTest, AVgaPlaysInTheSixteenColourModeAndTheMatchEndsWithStatusZero) {
    EXPECT_EQ(run("vga", false, {"veldar"}, std::string(RESIGN_FIRST_GAME) + LEAVE), 0);
    EXPECT_EQ(host.modes, (std::set<VideoMode>{16}));
    EXPECT_TRUE(shown("After 1 game//Your score:    0/  My score:    1")) << host.panels.back();
    EXPECT_EQ(score_computer, 1);
    EXPECT_EQ(video_bios_mode(), 3); // the exit screen gave back the text mode it found
    EXPECT_EQ(out, "");
}

TEST_F(ProgramTest, TheScoreSpeaksOfGamesFromTheSecondOnAndTheOpenerAlternates) {
    std::string script =
        std::string(RESIGN_FIRST_GAME) + "key y\nkey r\nkey y\nkey space\n" + LEAVE;
    EXPECT_EQ(run("vga", false, {"veldar", "k"}, script), 0);
    EXPECT_TRUE(shown("After 1 game/"));
    EXPECT_TRUE(shown("After 2 games//Your score:    0/  My score:    2"));
    ASSERT_EQ(host.openers.size(), 2u);
    EXPECT_EQ(host.openers[0] + host.openers[1], 1) << "one game each opens";
}

TEST_F(ProgramTest, TheFirstOpenerFollowsTheClock) {
    std::vector<int16_t> first;
    for (uint32_t start : {4320000u, 4320001u}) {
        run("vga", false, {"veldar"}, std::string(RESIGN_FIRST_GAME) + LEAVE, start);
        ASSERT_EQ(host.openers.size(), 1u) << start;
        first.push_back(host.openers[0]);
        host = WatchingHost{};
    }
    EXPECT_NE(first[0], first[1]);
}

// A click at the middle of a panel line, or of button k of the button bar.
std::string click_line(int16_t line) {
    return "click " + std::to_string(panel_row_top[line] + cell_height / 2) + " " +
           std::to_string((panel_left + panel_right) / 2) + "\n";
}
std::string click_button(int16_t k) {
    return "click " + std::to_string((button_edge_row[k] + button_edge_row[k + 1]) / 2) + " " +
           std::to_string((button_left + button_right) / 2) + "\n";
}

TEST_F(ProgramTest, WithAMouseTheMatchIsPlayedAndLeftByClicks) {
    // The table's layout on the 640 x 350 screen, to aim the clicks.
    run("vga", false, {"veldar", "-"}, "");
    gfx_set_mode(16);
    table_setup(0);
    std::string script = "key n\n" + click_button(0) + click_line(5) + // resign, and confirm
                         "click 10 10\n" +                             // "I win!"
                         "click 10 10\nclick 10 10\nclick 10 10\n" +   // the interlude
                         click_line(7) + "key esc\n";                  // "Exit", and goodbye
    host = WatchingHost{};
    EXPECT_EQ(run("vga", true, {"veldar"}, script), 0);
    EXPECT_TRUE(shown("Score after 1 game://You 0,  Me 1"));
    EXPECT_EQ(host.modes, (std::set<VideoMode>{16}));
}

TEST_F(ProgramTest, EachAnswerAtThePromptPlaysInItsMode) {
    const struct {
        const char* key;
        VideoMode mode;
    } cases[] = {{"c", 6}, {"E", 16}, {"v", 16}, {"H", 0}, {"h", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        host = WatchingHost{};
        EXPECT_EQ(run("none", false, {"veldar"},
                      std::string("key ") + c.key + "\n" + RESIGN_FIRST_GAME + LEAVE),
                  0);
        EXPECT_EQ(host.modes, (std::set<VideoMode>{c.mode}));
    }
    for (const char* quit : {"q", "Q"}) {
        host = WatchingHost{};
        EXPECT_EQ(run("none", false, {"veldar"}, std::string("key ") + quit + "\n"), 0);
        EXPECT_TRUE(host.modes.empty());
        EXPECT_EQ(video_bios_mode(), 7);
    }
}

} // namespace
