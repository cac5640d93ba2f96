// Writes the scripted games: plays one game headless, the human's side from a game record or
// made up by a simple player of its own, and prints the record, the result and the script of
// inputs that plays the same game from VELDAR_SCRIPT. The computer plays exactly as it will
// when the record is replayed, since the player never touches the search's random numbers.
//
//   game_record CLOCK_STEP LAST_MOVER ADAPTER MODE k|m RECORD...
//   game_record CLOCK_STEP LAST_MOVER ADAPTER MODE k|m invent SEED w|s|b [MAX_ACTIONS]
// With invent, w plays at random; s makes mills, blocks the computer's mills and hems its pieces
// in; b hems in its own. The made-up player reads the keyboard's help texts, so it plays with k.
#include "game_player.h"
#include "gfx/gfx.h"
#include "made_up_player.h"
#include "program/entry.h"
#include "program/game.h"
#include "table/panel.h"

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

namespace {

using namespace made_up;

char style = 's';

std::vector<std::string> pending;
bool refused = false;

// The fewer ways the human's own pieces have, the better: a player that walls itself in.
int hemmed_in_after(Point from, Point to) {
    return after_move(from, to, [](Point, Point) { return -steps_of(SIDE_HUMAN) * 10; }) +
           static_cast<int>(rng() % 8);
}

std::string invent() {
    if (!pending.empty()) {
        std::string a = pending.back();
        pending.pop_back();
        return a;
    }
    std::string text;
    for (const auto& line : panel_lines)
        text += std::string(line) + " ";
    if (text.find("remove one of my") != std::string::npos) {
        std::vector<Point> takeable;
        for (Point p = 0; p < POINT_COUNT; ++p)
            if (board_is_capturable(SIDE_HUMAN, p)) takeable.push_back(p);
        // The first time a computer piece stands in a mill, ask for it once and be refused.
        for (Point p = 0; p < POINT_COUNT && !refused; ++p)
            if (Board[p] == -1 && !board_is_capturable(SIDE_HUMAN, p)) {
                refused = true;
                pending.push_back(action('t', takeable[rng() % takeable.size()]));
                pending.push_back("k");
                return action('t', p);
            }
        return action('t', takeable[rng() % takeable.size()]);
    }
    bool place = text.find("pick the hole") != std::string::npos;
    if (!place && text.find("pick the piece") == std::string::npos) return "k";
    return best_move(place, [](Point from, Point to) {
        return style == 's'   ? score_after(from, to)
               : style == 'b' ? hemmed_in_after(from, to)
                              : static_cast<int>(rng() % 1000);
    });
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 7) {
        std::fprintf(stderr, "usage: game_record CLOCK_STEP LAST_MOVER ADAPTER MODE k|m "
                             "(RECORD | invent SEED w|s [MAX_ACTIONS])\n");
        return 2;
    }
    bool inventing = std::string(argv[6]) == "invent";
    if (inventing && argc < 9) return 2;
    PcSettings s;
    if (!pc_settings_adapters(argv[3], s)) return 2;
    s.mouse = argv[5][0] == 'm';
    s.virtual_clock = true;
    pc_power_on(s);
    PlayerHost host;
    host.step = static_cast<uint32_t>(std::atoi(argv[1]));
    if (inventing) {
        rng.seed(static_cast<unsigned>(std::atoi(argv[7])));
        style = argv[8][0];
        size_t max_actions = argc > 9 ? static_cast<size_t>(std::atoi(argv[9])) : 400;
        host.invent = [&] {
            // Resigning is open only at a placement or a step, never in a capture.
            std::string a = invent();
            if (host.actions.size() >= max_actions && (a[0] == 'p' || a[0] == 'm'))
                return std::string("r");
            if (host.actions.size() >= 4 * max_actions + 40) throw PcExit{4};
            return a;
        };
    } else {
        for (int i = 6; i < argc; ++i)
            host.play(argv[i]);
    }
    pc_set_host(&host);
    host.keyboard = !s.mouse;
    game_setup_display(static_cast<VideoMode>(std::atoi(argv[4])), 0);
    table_setup(0);
    std::srand(1);
    game_play(static_cast<Side>(std::atoi(argv[2])));
    std::string record;
    for (const std::string& a : host.actions)
        record += a + " ";
    const char* how = score_human + score_computer == 0 ? "drawn" : "resigned";
    if (pieces_in_hand[SIDE_COMPUTER] == 0 && !board_side_can_move(SIDE_COMPUTER))
        how = "the computer is blocked";
    else if (pieces_in_hand[SIDE_HUMAN] == 0 && !board_side_can_move(SIDE_HUMAN))
        how = "the human is blocked";
    else if (pieces_captured[SIDE_COMPUTER] == 6 || pieces_captured[SIDE_HUMAN] == 6)
        how = "a row against six lost";
    std::printf("# record: %s\n# result: human %d computer %d, %s, %zu actions%s\n", record.c_str(),
                score_human, score_computer, how, host.actions.size(),
                host.first_mismatch.empty() ? "" : (" MISMATCH " + host.first_mismatch).c_str());
    // The release of a click that ended the game comes after the program has ended.
    if (!host.script.empty() && host.script.back() == "release") host.script.pop_back();
    for (const std::string& line : host.script)
        std::printf("%s\n", line.c_str());
    pc_set_host(nullptr);
    return 0;
}
