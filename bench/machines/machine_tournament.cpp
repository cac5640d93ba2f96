// Each PC against the next faster one: whole games of the computer against itself, each side
// thinking on its own processor, on a clock that only their work moves, so the results are
// the same on every host and at every run. The sides take turns to open; a game that reaches
// its limit of moves is a draw. Prints a table of wins. Usage: veldar_machine_tournament [GAMES]
#include <cstdio>
#include <cstdlib>

#include "ai/computer_turn.h"
#include "ai/search.h"
#include "bench/machines/machine_clock.h"
#include "board/board.h"

namespace {

// Games of each pairing, unless the command line says how many.
constexpr int TOURNAMENT_GAMES = 100;
// Plies after which a game counts as drawn: the sides have long been going round in circles.
constexpr int TOURNAMENT_PLY_LIMIT = 300;

// One turn of the side to move as the computer's side of the board (the caller flips the board
// for the other): its move and, after a row, its capture. True when it has won.
bool tournament_turn() {
    Point from = NO_POINT, to = NO_POINT;
    ai_choose_move(&from, &to);
    if (board_apply_move(SIDE_COMPUTER, from, to) == NO_ROW) return false;
    if (!board_any_capturable(SIDE_COMPUTER)) return false;
    if (pieces_captured[SIDE_HUMAN] >= CAPTURE_WIN_COUNT) return true;
    Point victim = NO_POINT;
    ai_choose_capture(&victim);
    board_apply_move(SIDE_HUMAN, victim, POINT_CAPTURED);
    return false;
}

// The winner, 0 or 1 (the side of cpu[0] or of cpu[1]), or -1 for a draw.
int tournament_game(const uint8_t cpu[2], int opener) {
    board_reset();
    int mover = opener;
    for (int ply = 0; ply < TOURNAMENT_PLY_LIMIT; ++ply, mover = 1 - mover) {
        // Side 0 plays as the computer's side of the board, side 1 as the other, flipped.
        if (mover == 1) ai_flip();
        pc_cpu_choose(cpu[mover]);
        bool blocked = pieces_in_hand[SIDE_COMPUTER] == 0 && !board_side_can_move(SIDE_COMPUTER);
        bool won = !blocked && tournament_turn();
        if (mover == 1) ai_flip();
        if (blocked) return 1 - mover;
        if (won) return mover;
    }
    return -1;
}

} // namespace

int main(int argc, char** argv) {
    int games = argc > 1 ? std::atoi(argv[1]) : TOURNAMENT_GAMES;
    PcSettings settings;
    pc_power_on(settings);
    WorkClockHost host;
    pc_set_host(&host);
    board_build_neighbours();
    std::srand(1);
    std::printf("| slower PC | faster PC | games | slower wins | faster wins | draws |\n");
    std::printf("|---|---|---|---|---|---|\n");
    for (uint8_t slow = PC_CPU_XT; slow < PC_CPU_486; ++slow) {
        const uint8_t cpu[2] = {slow, static_cast<uint8_t>(slow + 1)};
        int wins[2] = {0, 0}, draws = 0;
        for (int game = 0; game < games; ++game) {
            int winner = tournament_game(cpu, game % 2);
            if (winner < 0)
                ++draws;
            else
                ++wins[winner];
        }
        std::printf("| %s | %s | %d | %d | %d | %d |\n", pc_cpus[cpu[0]].label,
                    pc_cpus[cpu[1]].label, games, wins[0], wins[1], draws);
        std::fflush(stdout);
    }
    pc_set_host(nullptr);
    return 0;
}
