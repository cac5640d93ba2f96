// Writes the replayed matches of tests/games/matches: runs the whole program (title, instructions
// on request, the games, the interludes, the score screens and the exit screen) on the emulated PC,
// the human's side of each game from a game record or made up by a simple player, and prints the
// script that plays the same match from VELDAR_SCRIPT, with one line per game on standard error
// saying how it ended. The program is the real one in a fresh process, so its random numbers and
// its clock reads are those of the replay.
//
//   match_record ADAPTER k|m CLOCK_STEP CLOCK_START OPTIONS instr|title GAME...
// CLOCK_START in hundredths since midnight (odd: the computer opens the first game); OPTIONS the
// program's option letters, or - for none; a GAME is a quoted game record (see game_player.h)
// or "invent SEED w|s [MAX_ACTIONS [LAST]]", w playing at random, s playing for mills and blocks,
// LAST (r unless given) said after MAX_ACTIONS actions.
#include "game_player.h"
#include "input/keyboard.h"
#include "input/mouse.h"
#include "input/pointer.h"
#include "made_up_player.h"
#include "pc/video.h"
#include "program/entry.h"
#include "program/game.h"
#include "table/panel.h"

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace made_up;

// The made-up player's next action, read from the panel's help texts.
std::string invent_action(bool strong) {
    std::string text;
    for (const auto& line : panel_lines)
        text += std::string(line) + " ";
    if (text.find("remove one of my") != std::string::npos) {
        std::vector<Point> takeable;
        for (Point p = 0; p < POINT_COUNT; ++p)
            if (board_is_capturable(SIDE_HUMAN, p)) takeable.push_back(p);
        return action('t', takeable[rng() % takeable.size()]);
    }
    // The keyboard's choices say so in the panel; the mouse's show the pointer.
    bool choosing = mouse_present ? pointer_shown != 0
                                  : text.find("pick the hole") != std::string::npos ||
                                        text.find("pick the piece") != std::string::npos;
    if (!choosing) return "k";
    bool place = pieces_in_hand[SIDE_HUMAN] > 0;
    return best_move(place, [strong](Point from, Point to) {
        return strong ? score_after(from, to) : static_cast<int>(rng() % 1000);
    });
}

struct GamePlan {
    std::vector<std::string> record;
    size_t next = 0;
    bool invent = false, strong = false;
    unsigned seed = 0;
    size_t max_actions = 400;
    std::string last = "r"; // said once the actions are used up
};

// The player host, answering the screens outside the games itself.
class MatchHost : public PlayerHost {
  public:
    bool instructions = false;
    bool title_done = false;
    bool exit_typed = false;
    int16_t games_answered = 0; // score screens answered
    size_t game_count = 0;

    void poll_input(PcPoll what) override {
        // The release of the click on "Exit" comes after the mouse is no longer read.
        if (text_mode() && !inputs.empty() && inputs.front().kind == PlayerInput::BUTTONS)
            inputs.pop_front();
        if (what != POLL_CLOCK && inputs.empty() && pc_quiet_input_polls() >= 3 && !in_game()) {
            outside_game();
            // Nothing to say yet: the game records are not asked.
            if (inputs.empty()) return on_wait();
        }
        PlayerHost::poll_input(what);
    }

  private:
    static bool text_mode() {
        uint8_t bios = video_bios_mode();
        return bios == 3 || (bios == 7 && !video_hercules_graphics_shown());
    }

    bool in_game() const {
        return !text_mode() && later.empty() && !before_first_game() &&
               games_played == games_answered;
    }

    void outside_game() {
        if (!later.empty()) {
            script.push_back("wait 3");
            key(later.front());
            later.pop_front();
            return;
        }
        std::string first = panel_lines[0];
        if (text_mode()) {
            if (!exit_typed) say({player_char_key('g'), player_char_key('g'), KEY_ESC});
            exit_typed = true;
        } else if (before_first_game()) {
            if (title_done) throw std::runtime_error("the title or the instructions still wait");
            title_done = true;
            // Straight to the last page, on to the question, and no more.
            if (instructions)
                say({player_char_key('y'), KEY_F3, KEY_ENTER, player_char_key('n')});
            else
                say({player_char_key('n')});
            outside_game();
        } else if (games_played > games_answered &&
                   (first.rfind("Score after", 0) == 0 || first.rfind("After", 0) == 0)) {
            bool again = static_cast<size_t>(++games_answered) < game_count;
            script.push_back("wait 3");
            if (mouse_present)
                click_menu(again ? 0 : 1);
            else
                key(player_char_key(again ? 'y' : 'n'));
        } else if (games_played > games_answered) {
            script.push_back("wait 3"); // an interlude screen
            if (mouse_present) {
                buttons(1);
                buttons(0);
            } else {
                key(player_char_key(' '));
            }
        }
    }

    static bool before_first_game() {
        if (games_played || pieces_in_hand[SIDE_HUMAN] || pieces_in_hand[SIDE_COMPUTER])
            return false;
        for (int16_t v : Board)
            if (v) return false;
        return true;
    }

    // One key each time the program has settled, as a player reads each screen before typing.
    void say(std::initializer_list<uint16_t> keys) { later.insert(later.end(), keys); }
    std::deque<uint16_t> later;
};

} // namespace

int main(int argc, char** argv) {
    if (argc < 8) {
        std::fprintf(stderr, "usage: match_record ADAPTER k|m CLOCK_STEP CLOCK_START OPTIONS "
                             "instr|title GAME...\n");
        return 2;
    }
    PcSettings s;
    if (!pc_settings_adapters(argv[1], s)) return 2;
    s.mouse = argv[2][0] == 'm';
    s.virtual_clock = true;
    pc_power_on(s);
    MatchHost host;
    host.step = static_cast<uint32_t>(std::atoi(argv[3]));
    host.now = static_cast<uint32_t>(std::atol(argv[4]));
    host.keyboard = !s.mouse || std::string(argv[5]).find_first_of("kK") != std::string::npos;
    host.instructions = std::string(argv[6]) == "instr";
    std::vector<GamePlan> plans;
    for (int i = 7; i < argc; ++i) {
        GamePlan plan;
        std::istringstream words(argv[i]);
        for (std::string w; words >> w;)
            plan.record.push_back(w);
        if (!plan.record.empty() && plan.record[0] == "invent" && plan.record.size() >= 3) {
            plan.invent = true;
            plan.seed = static_cast<unsigned>(std::atoi(plan.record[1].c_str()));
            plan.strong = plan.record[2] == "s";
            if (plan.record.size() > 3)
                plan.max_actions = static_cast<size_t>(std::atoi(plan.record[3].c_str()));
            if (plan.record.size() > 4) plan.last = plan.record[4];
        }
        plans.push_back(plan);
    }
    host.game_count = plans.size();
    int16_t seeded = -1;
    host.invent = [&]() -> std::string {
        if (static_cast<size_t>(games_played) >= plans.size())
            throw std::runtime_error("the match goes on past its last game");
        GamePlan& plan = plans.at(static_cast<size_t>(games_played));
        if (!plan.invent) {
            if (plan.next == plan.record.size())
                throw std::runtime_error("a game record is used up before its game ends");
            return plan.record[plan.next++];
        }
        if (seeded != games_played) rng.seed(plan.seed), seeded = games_played;
        if (++plan.next == plan.max_actions + 1) return plan.last;
        return plan.next > plan.max_actions ? "k" : invent_action(plan.strong);
    };
    int16_t reported = 0; // games whose end is told
    host.on_wait = [&] {
        if (reported < games_played) {
            const char* how = "drawn or resigned";
            if (pieces_in_hand[SIDE_COMPUTER] == 0 && !board_side_can_move(SIDE_COMPUTER))
                how = "the computer is blocked";
            else if (pieces_in_hand[SIDE_HUMAN] == 0 && !board_side_can_move(SIDE_HUMAN))
                how = "the human is blocked";
            else if (pieces_captured[SIDE_COMPUTER] >= 6 || pieces_captured[SIDE_HUMAN] >= 6)
                how = "a row against six lost";
            std::fprintf(stderr, "game %d: human %d computer %d, %s, %zu actions\n", games_played,
                         score_human, score_computer, how,
                         plans[static_cast<size_t>(reported)].next);
            ++reported;
        }
    };
    pc_set_host(&host);
    std::vector<char*> args{argv[0]};
    std::string options = argv[5];
    if (options != "-") args.push_back(options.data());
    int status = pc_run_program(game_main, static_cast<int>(args.size()), args.data());
    pc_set_host(nullptr);
    std::fprintf(stderr, "status %d\n", status);
    // The player host's own status when the program waits for what the player does not give.
    if (status == 99)
        std::fprintf(stderr,
                     "the program kept waiting after %d games, in mode %d, the panel "
                     "beginning \"%s\"\n",
                     games_played, video_bios_mode(), panel_lines[0]);
    if (!host.script.empty() && host.script.back() == "release") host.script.pop_back();
    for (const std::string& line : host.script)
        std::printf("%s\n", line.c_str());
    return status;
}
