// The soak: whole runs of the program from scripts of random keys, clicks and drags, in every
// mode with the keyboard and with the mouse, until a number of games have been played. Whenever
// the program waits during a game, and at every read of the clock while no piece is on its way,
// each side's pieces on the board, in hand and captured make nine, every sprite stands in
// exactly one stack, and the pieces on the screen match Board. A run must end by itself or wait
// for more input when its script is used up, within a bound on polls per game.
//
// ctest runs a short soak; tools/soak runs the full one (VELDAR_SOAK_GAMES games in all, spread
// over the modes, from VELDAR_SOAK_SEED). A failure names the seed, the run and the game, and
// writes the run's script so that build/veldar replays it; VELDAR_SOAK_ONLY=SEED runs that one
// run again, with its checks.
#include "game_player.h"
#include "gfx/gfx.h"
#include "human/human.h"
#include "input/keyboard.h"
#include "input/mouse.h"
#include "input/pointer.h"
#include "own_process.h"
#include "pc/video.h"
#include "program/entry.h"
#include "program/game.h"
#include "script/png_write.h"
#include "script/script_host.h"
#include "stack_size.h"
#include "table/colours.h"
#include "table/panel.h"
#include "table/sprites.h"
#include "test_paths.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct SoakMode {
    const char* name;
    const char* adapter;
    bool mouse;          // a mouse driver answers
    const char* options; // "" for none; with K the player keeps to the keyboard anyway
    VideoMode mode;
};

const SoakMode soak_modes[] = {
    {"Keys16", "vga", false, "", 16},           {"Mouse16", "vga", true, "", 16},
    {"KeysMono", "vga", false, "M", 6},         {"MouseMono", "vga", true, "M", 6},
    {"KeysInverse", "vga", false, "I", 6},      {"MouseInverse", "cga", true, "I", 6},
    {"KeysHercules", "hercules", false, "", 0}, {"MouseHercules", "hercules", true, "", 0},
    {"KeysForcedEga", "ega", true, "K", 16},    {"MouseCga", "cga+hercules", true, "", 6},
};

void PrintTo(const SoakMode& m, std::ostream* os) {
    *os << m.name;
}

long env_number(const char* name, long otherwise) {
    const char* v = std::getenv(name);
    return v && *v ? std::atol(v) : otherwise;
}

// Where the points, the buttons and the panel's menu lines are in this mode.
struct Layout {
    std::array<int16_t, POINT_COUNT> row{}, col{};
    int16_t button_row[2] = {}, menu_row[2] = {}, panel_col = 0, panel_left = 0;
    int16_t height = 0;
};

Layout layout_of(const SoakMode& m) {
    PcSettings s;
    pc_settings_adapters(m.adapter, s);
    pc_power_on(s);
    gfx_set_mode(m.mode);
    // The piece images are built for the colours of the run.
    inverse_mono = std::string(m.options) == "I";
    table_setup_colours();
    table_setup(0);
    Layout l;
    for (Point p = 0; p < POINT_COUNT; ++p)
        l.row[p] = point_centre_row[p], l.col[p] = point_centre_col[p];
    for (int16_t b = 0; b < 2; ++b) {
        l.button_row[b] = static_cast<int16_t>((button_edge_row[b] + button_edge_row[b + 1]) / 2);
        int16_t r = static_cast<int16_t>(5 + 2 * b);
        l.menu_row[b] = static_cast<int16_t>((panel_row_top[r] + panel_row_top[r + 1]) / 2);
    }
    l.panel_col = static_cast<int16_t>((panel_left + panel_right) / 2);
    l.panel_left = panel_left;
    l.height = screen_height;
    return l;
}

// A script of random input: the title answered (now and then after a look at the
// instructions), then keys or mouse actions, weighted so that games are played out, and now and
// then a resignation, a draw offer or an answer to the score screen.
std::string random_script(std::mt19937& rng, const SoakMode& m, const Layout& l, int commands) {
    std::ostringstream out;
    auto chance = [&](int percent) { return static_cast<int>(rng() % 1000) < percent * 10; };
    auto pick = [&](std::initializer_list<const char*> names) {
        return *(names.begin() + rng() % names.size());
    };
    if (chance(15)) {
        out << "key y\n";
        for (int i = 0; i < 12; ++i)
            out << "key " << pick({"enter", "pgdn", "pgup", "f1", "f2", "f3", "esc", "space", "y"})
                << "\n";
        out << "key esc\nkey n\n";
    } else {
        out << "key n\n";
    }
    for (int i = 0; i < commands; ++i) {
        int roll = static_cast<int>(rng() % 1000);
        if (roll < 30) {
            out << "wait " << rng() % 5 << "\n";
        } else if (roll < 32) {
            out << "key " << pick({"r", "d", "R", "D"}) << "\n";
        } else if (roll < 56) {
            out << "key "
                << pick({"y", "n", "Y", "N", "space", "esc", "a", "f1", "pgdn", "tab", "kp8", "kp2",
                         "home", "backspace", "1c0a"})
                << "\n";
        } else if (!m.mouse || std::string(m.options) == "K") {
            if (roll < 600)
                out << "key " << pick({"up", "down", "left", "right"}) << "\n";
            else if (roll < 750)
                out << "key space\n";
            else
                out << "key enter\n";
        } else if (roll < 58) {
            // Rare, as a dialog opened ends the game half the time; the score screen waits.
            const int16_t* rows = rng() % 8 ? l.menu_row : l.button_row;
            out << "click " << rows[rng() % 2] << " " << l.panel_col << "\n";
        } else if (roll < 81) {
            // Anywhere left of the panel, where the buttons would open dialogs too often.
            out << "click " << rng() % l.height << " " << rng() % l.panel_left << "\n";
        } else if (roll < 100) {
            const char* button = pick({"right", "middle"});
            out << "press " << button << "\nrelease " << button << "\n";
        } else if (roll < 500) {
            Point p = static_cast<Point>(rng() % POINT_COUNT);
            out << "click " << l.row[p] << " " << l.col[p] << "\n";
        } else {
            // A drag from a point towards a neighbour, or anywhere, let go on the way or there.
            Point from = static_cast<Point>(rng() % POINT_COUNT);
            Point to = neighbours[rng() % DIR_COUNT][from];
            if (to == NO_POINT || chance(10)) to = static_cast<Point>(rng() % POINT_COUNT);
            out << "mouse " << l.row[from] << " " << l.col[from] << "\npress\n";
            int steps = 1 + static_cast<int>(rng() % 4);
            for (int s = 1; s <= steps; ++s)
                out << "mouse " << l.row[from] + (l.row[to] - l.row[from]) * s / steps << " "
                    << l.col[from] + (l.col[to] - l.col[from]) * s / steps << "\n";
            // Now and then on past the edge of the screen, where the pointer stops.
            if (chance(5)) out << "mouse " << rng() % 1024 << " " << rng() % 1024 << "\n";
            if (chance(5)) out << "press right\nrelease right\n";
            out << "release\n";
        }
    }
    return out.str();
}

// Every sprite of both sides on exactly one of the stacks, the free lists and the hand.
std::string sprites_misplaced() {
    int seen[2][PIECES_PER_SIDE] = {};
    int strangers = 0;
    auto count = [&](const Sprite* s) {
        for (Side side = 0; side < 2; ++side)
            if (s >= sprite_pool[side] && s < sprite_pool[side] + PIECES_PER_SIDE)
                return void(++seen[side][s - sprite_pool[side]]);
        ++strangers;
    };
    // A walk longer than all the sprites has met a loop.
    auto walk = [&](const Sprite* s) {
        for (int n = 0; s && n <= 2 * PIECES_PER_SIDE; s = s->next, ++n)
            count(s);
    };
    for (Point p = 0; p < POINT_COUNT; ++p)
        walk(piece_stacks[p]);
    for (Side side = 0; side < 2; ++side) {
        walk(hand_stacks[side]);
        walk(captured_stacks[side]);
        walk(free_sprites[side]);
    }
    if (dragged_sprite) count(dragged_sprite);
    std::ostringstream out;
    for (Side side = 0; side < 2; ++side)
        for (int16_t i = 0; i < PIECES_PER_SIDE; ++i)
            if (seen[side][i] != 1)
                out << "sprite " << i << " of side " << side << " stands in " << seen[side][i]
                    << " stacks; ";
    if (strangers) out << "the stacks hold " << strangers << " sprites of no side; ";
    return out.str();
}

bool fresh_game() {
    for (int16_t v : Board)
        if (v) return false;
    for (Side side = 0; side < 2; ++side)
        if (pieces_in_hand[side] != PIECES_PER_SIDE || pieces_captured[side] ||
            stack_size(hand_stacks[side], side) != PIECES_PER_SIDE)
            return false;
    return true;
}

// Watches a run: a game is on from its first wait with both stores full and the board empty
// until the match counts it; the table is checked at every wait and at every read of the clock
// with no piece on its way.
class SoakHost : public ScriptHost {
  public:
    long poll_limit = 0;
    std::string failure;
    int16_t started = 0; // games begun
    long polls = 0, checks = 0, turns = 0, most_polls = 0;
    std::array<int16_t, POINT_COUNT + 4> last{};
    PcPicture picture; // the screen as the fault was found
    // How the games ended: the human blocked, the computer blocked, a seventh piece lost by the
    // human, by the computer, a resignation, a draw.
    std::array<long, 6> endings{};
    int16_t classified = 0;

    // A game that ends as it began (a resignation at the first choice) looks begun again at the
    // score screen; what follows it, the exit screen aside, is the next game or is like it.
    bool in_game() const {
        uint8_t bios = video_bios_mode();
        bool text_mode = bios == 3 || (bios == 7 && !video_hercules_graphics_shown());
        return started == games_played + 1 && !text_mode;
    }

    void poll_input(PcPoll what) override {
        watch(!dragged_sprite, false);
        ScriptHost::poll_input(what);
    }
    uint32_t time_of_day() override {
        watch(player_pieces_at_rest(), true);
        return ScriptHost::time_of_day();
    }

  private:
    // at_rest: no piece on its way; clock_read: at a read of the clock, not at a poll.
    void watch(bool at_rest, bool clock_read) {
        if (!failure.empty()) return;
        if (started && started == games_played && classified < started) classify();
        if (started != games_played + 1 && fresh_game())
            started = static_cast<int16_t>(games_played + 1), polls = 0;
        if (!in_game()) return;
        most_polls = std::max(most_polls, ++polls);
        if (polls > poll_limit) fail("no end after " + std::to_string(poll_limit) + " polls");
        // A piece on its way or in the hand is still on one stack; the table is looked at when
        // all stand still.
        std::string wrong = sprites_misplaced();
        if (!wrong.empty()) fail(wrong);
        if (!at_rest) return;
        ++checks;
        std::array<int16_t, POINT_COUNT + 4> now{};
        std::copy(Board, Board + POINT_COUNT, now.begin());
        now[POINT_COUNT] = pieces_in_hand[0], now[POINT_COUNT + 1] = pieces_in_hand[1];
        now[POINT_COUNT + 2] = pieces_captured[0], now[POINT_COUNT + 3] = pieces_captured[1];
        if (now != last) ++turns, last = now;
        wrong = player_table_mismatch();
        if (!wrong.empty()) fail(wrong);
        if (clock_read) wrong = player_panel_mismatch();
        if (!wrong.empty()) fail(wrong);
    }
    // The game just counted, as it ended.
    void classify() {
        classified = started;
        bool human_won = score_human > human_before;
        bool computer_won = score_computer > computer_before;
        human_before = score_human, computer_before = score_computer;
        int kind = 5;
        if (!pieces_in_hand[SIDE_HUMAN] && !board_side_can_move(SIDE_HUMAN) && computer_won)
            kind = 0;
        else if (!pieces_in_hand[SIDE_COMPUTER] && !board_side_can_move(SIDE_COMPUTER) && human_won)
            kind = 1;
        else if (pieces_captured[SIDE_HUMAN] == 6 && computer_won)
            kind = 2;
        else if (pieces_captured[SIDE_COMPUTER] == 6 && human_won)
            kind = 3;
        else if (computer_won)
            kind = 4;
        ++endings[kind];
    }
    int16_t human_before = 0, computer_before = 0;

    void fail(const std::string& why) {
        video_picture(picture, false);
        failure = "game " + std::to_string(started) + " of the run, after " +
                  std::to_string(turns) + " turns in the run: " + why;
        throw PcExit{98};
    }
};

std::string clock_text(uint32_t hundredths) {
    char text[16];
    std::snprintf(text, sizeof text, "%02u:%02u:%02u.%02u", hundredths / 360000,
                  hundredths / 6000 % 60, hundredths / 100 % 60, hundredths % 100);
    return text;
}

class Soak : public ::testing::TestWithParam<SoakMode> {
  protected:
    void TearDown() override {
        pc_set_host(nullptr);
        inverse_mono = 0;
    }
};

TEST_P(Soak, RandomGamesKeepTheTableTrue) {
    if (!in_own_process()) return;
    const SoakMode& m = GetParam();
    const long mode_count = sizeof soak_modes / sizeof soak_modes[0];
    const long games_wanted =
        std::max(1L, (env_number("VELDAR_SOAK_GAMES", 32) + mode_count - 1) / mode_count);
    unsigned index = 0;
    while (std::string(soak_modes[index].name) != m.name)
        ++index;
    const unsigned seed =
        static_cast<unsigned>(env_number("VELDAR_SOAK_SEED", 1989)) + index * 100003u;
    const Layout layout = layout_of(m);
    long games = 0, turns = 0, checks = 0, runs = 0, most_polls = 0;
    std::array<long, 6> endings{};
    auto began = std::chrono::steady_clock::now();
    const long only = env_number("VELDAR_SOAK_ONLY", -1);
    while (only >= 0 ? runs == 0 : games < games_wanted) {
        const unsigned run_seed =
            only >= 0 ? static_cast<unsigned>(only) : seed + static_cast<unsigned>(runs);
        ++runs;
        std::mt19937 rng(run_seed);
        PcSettings s;
        ASSERT_TRUE(pc_settings_adapters(m.adapter, s));
        s.mouse = m.mouse;
        s.virtual_clock = true;
        s.clock_start = static_cast<uint32_t>(rng() % PC_HUNDREDTHS_PER_DAY);
        s.clock_step = rng() % 4 ? 13 : 9; // the computer looks one move deep, or two
        const std::string script = random_script(rng, m, layout, 6000);
        // The run as a fresh program would start it.
        games_played = 0;
        human_cursor = 0;
        human_pointer_row = human_pointer_col = 100;
        inverse_mono = 0;
        std::srand(1);
        pc_power_on(s);
        SoakHost host;
        host.poll_limit = 1000000; // the longest game of the full soak polls some 64 000 times
        std::string error;
        ASSERT_TRUE(host.load_text(script, "soak", error)) << error;
        pc_set_host(&host);
        std::string program = "veldar", options = m.options;
        std::vector<char*> argv{program.data()};
        if (!options.empty()) argv.push_back(options.data());
        testing::internal::CaptureStderr();
        testing::internal::CaptureStdout();
        int status = pc_run_program(game_main, static_cast<int>(argv.size()), argv.data());
        status = host.finish(status);
        testing::internal::GetCapturedStdout();
        std::string messages = testing::internal::GetCapturedStderr();
        pc_set_host(nullptr);
        if (!host.failure.empty() || (status != 0 && status != SCRIPT_ENDED_STATUS)) {
            std::filesystem::path file =
                test_output("soak") / ("soak_" + std::to_string(run_seed) + ".script");
            std::ofstream(file) << script;
            if (!host.failure.empty()) {
                std::filesystem::path shot = file;
                shot.replace_extension(".png");
                png_write(shot.string(), host.picture.width, host.picture.height,
                          host.picture.pixels.data(), error);
            }
            FAIL() << m.name << ", seed " << run_seed << " (run " << runs << "): "
                   << (host.failure.empty()
                           ? "exit status " + std::to_string(status) + ": " + messages
                           : host.failure)
                   << "\nreplay: VELDAR_ADAPTER=" << m.adapter
                   << " VELDAR_MOUSE=" << (m.mouse ? "yes" : "no")
                   << " VELDAR_CLOCK=" << clock_text(s.clock_start)
                   << " VELDAR_CLOCK_STEP=" << s.clock_step << " VELDAR_SCRIPT=" << file.string()
                   << " build/veldar " << m.options
                   << "\nagain with the checks: VELDAR_SOAK_ONLY=" << run_seed
                   << " build/tests/veldar_tests --gtest_filter='Modes/Soak.*/" << m.name << "'";
        }
        games += games_played;
        turns += host.turns;
        checks += host.checks;
        most_polls = std::max(most_polls, host.most_polls);
        for (size_t k = 0; k < endings.size(); ++k)
            endings[k] += host.endings[k];
    }
    double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    std::printf("soak %s: %ld games in %ld runs, %ld turns, %ld checks, at most %ld polls a game, "
                "%.1f s; blocked: human %ld "
                "computer %ld; seventh piece lost: human %ld computer %ld; resigned %ld, drawn "
                "%ld\n",
                m.name, games, runs, turns, checks, most_polls, seconds, endings[0], endings[1],
                endings[2], endings[3], endings[4], endings[5]);
    EXPECT_GT(checks, 0);
}

INSTANTIATE_TEST_SUITE_P(Modes, Soak, ::testing::ValuesIn(soak_modes),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
