// The recorded matches of tests/games/matches replayed on the whole program, from the title to the
// exit screen: each must use its script to the end and leave the program with status 0, the
// final score that its header gives, the last score screen as in its golden picture and the
// letters typed on the exit screen's form. Each runs in a process of its own, as the program does.
#include "golden.h"
#include "own_process.h"
#include "pc/machine.h"
#include "pc/video.h"
#include "program/entry.h"
#include "program/game.h"
#include "script/script_host.h"
#include "table/panel.h"
#include "test_paths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::filesystem::path match_dir = source_path("tests/games/matches");

struct Match {
    std::string name;
    std::string adapter, options;
    bool mouse = false;
    uint32_t step = 0, start = 0;
    int16_t human = -1, computer = -1, games = 0;
};

void PrintTo(const Match& m, std::ostream* os) {
    *os << m.name;
}

// The header of a recorded script: "# machine: ADAPTER yes|no STEP START OPTIONS",
// "# score: HUMAN COMPUTER" and a "# game N: ..." line for each game.
Match match_of(const std::filesystem::path& file) {
    Match m;
    m.name = file.stem().string();
    std::ifstream in(file);
    for (std::string line; std::getline(in, line) && line.rfind("#", 0) == 0;) {
        std::istringstream words(line.substr(1));
        std::string tag, mouse;
        words >> tag;
        if (tag == "machine:") {
            words >> m.adapter >> mouse >> m.step >> m.start >> m.options;
            m.mouse = mouse == "yes";
        } else if (tag == "score:") {
            words >> m.human >> m.computer;
        } else if (tag == "game") {
            ++m.games;
        }
    }
    return m;
}

std::vector<Match> all_matches() {
    std::vector<Match> matches;
    for (const auto& entry : std::filesystem::directory_iterator(match_dir))
        if (entry.path().extension() == ".script") matches.push_back(match_of(entry.path()));
    std::sort(matches.begin(), matches.end(),
              [](const Match& a, const Match& b) { return a.name < b.name; });
    return matches;
}

bool text_mode() {
    uint8_t bios = video_bios_mode();
    return bios == 3 || (bios == 7 && !video_hercules_graphics_shown());
}

// Takes the picture of the last score screen as the program first waits on it, and the text
// screen each time the program waits in text mode.
class ReplayHost : public ScriptHost {
  public:
    int16_t last_game = 0;
    PcPicture score_screen;
    bool score_shown = false;
    std::string exit_text;

    void poll_input(PcPoll what) override {
        if (text_mode()) {
            exit_text = video_text_screen();
        } else if (!score_shown && games_played == last_game && score_panel()) {
            video_picture(score_screen, false);
            score_shown = true;
        }
        ScriptHost::poll_input(what);
    }

  private:
    static bool score_panel() {
        std::string first = panel_lines[0];
        return first.rfind("Score after", 0) == 0 || first.rfind("After", 0) == 0;
    }
};

class MatchReplay : public ::testing::TestWithParam<Match> {};

TEST_P(MatchReplay, EndsWithItsScoreAndScreens) {
    const Match& m = GetParam();
    ASSERT_GT(m.games, 0) << m.name << ": no game in the header";
    if (!in_own_process()) return;
    PcSettings s;
    ASSERT_TRUE(pc_settings_adapters(m.adapter.c_str(), s)) << m.adapter;
    s.mouse = m.mouse;
    s.virtual_clock = true;
    s.clock_start = m.start;
    s.clock_step = m.step;
    pc_power_on(s);
    ReplayHost host;
    host.last_game = m.games;
    std::string error;
    ASSERT_TRUE(host.load_file((match_dir / (m.name + ".script")).string(), error)) << error;
    pc_set_host(&host);
    std::string program = "veldar", options = m.options;
    std::vector<char*> argv{program.data()};
    if (options != "-") argv.push_back(options.data());
    testing::internal::CaptureStderr();
    int status = host.finish(pc_run_program(game_main, static_cast<int>(argv.size()), argv.data()));
    std::string messages = testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, 0) << messages;
    EXPECT_EQ(messages, "");
    EXPECT_EQ(games_played, m.games);
    EXPECT_EQ(score_human, m.human);
    EXPECT_EQ(score_computer, m.computer);
    ASSERT_TRUE(host.score_shown) << "the score after game " << m.games << " was never shown";
    golden_expect("matches/" + m.name, host.score_screen);
    // The recorder types two letters on the form's first line before ESC.
    std::istringstream rows(host.exit_text);
    std::string row;
    for (int i = 0; i <= 4; ++i)
        std::getline(rows, row);
    EXPECT_EQ(row.substr(9, 2), "gg") << host.exit_text;
}

INSTANTIATE_TEST_SUITE_P(Matches, MatchReplay, ::testing::ValuesIn(all_matches()),
                         [](const auto& info) { return info.param.name; });

} // namespace
