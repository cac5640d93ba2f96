// Each position is searched at one depth a few times; the fastest time counts. A round of every
// search comes first, untimed, so that a browser has compiled the search fully by then.
#include "bench/page/search_speed.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "ai/search.h"
#include "board/board.h"
#include "board/board_text.h"

namespace {

struct SpeedPosition {
    const char* name;
    const char* cells; // points 0 to 23: 'x' computer, 'o' human, '.' empty
    int16_t computer_in_hand, human_in_hand;
    int16_t root; // 0 placing, 1 stepping, 2 capturing
    int16_t depth;
};

const SpeedPosition speed_positions[] = {
    {"place/empty", "........................", 9, 9, 0, 5},
    {"place/half", ".o..x.....xo.o..x..ox...", 5, 5, 0, 6},
    {"move/crowded", "xo.ox.o.xoxo.xo.xoxo.ox.", 0, 0, 1, 8},
    {"move/open", "x...o..x.o.x..o.x..o.x.o", 0, 0, 1, 7},
    {"move/four", "x.....o.x..o.x..o...x..o", 0, 0, 1, 7},
    {"move/three", "x.......o..x..o...x...o.", 0, 0, 1, 8},
    {"capture/open", "x...o..x.o.x..o.x..o.x.o", 0, 0, 2, 7},
};
constexpr int16_t SPEED_RUNS = 3;

void speed_set_up(const SpeedPosition& s) {
    // The positions are written here: one that is not a position is a fault in the bench.
    if (!board_from_text(s.cells, s.computer_in_hand, s.human_in_hand)) {
        std::fprintf(stderr, "not a position: %s\n", s.cells);
        std::abort();
    }
}

} // namespace

void search_speed_report() {
    double total = 0;
    for (int16_t timed = 0; timed < 2; timed++)
        for (const SpeedPosition& s : speed_positions) {
            double fastest = 1e9;
            Point from = NO_POINT, to = NO_POINT;
            for (int16_t run = 0; run < (timed ? SPEED_RUNS : 1); run++) {
                speed_set_up(s);
                srand(1);
                auto start = std::chrono::steady_clock::now();
                if (s.root == 0)
                    ai_root_place(&to, s.depth);
                else if (s.root == 1)
                    ai_root_move(&from, &to, s.depth);
                else
                    ai_root_capture(&to, s.depth);
                double ms = std::chrono::duration<double, std::milli>(
                                std::chrono::steady_clock::now() - start)
                                .count();
                if (ms < fastest) fastest = ms;
            }
            if (!timed) continue;
            total += fastest;
            std::printf("%-14s depth %d: %8.1f ms  (%d -> %d, next noise %d)\n", s.name, s.depth,
                        fastest, from, to, rand());
        }
    std::printf("total: %.1f ms\n", total);
    std::fflush(stdout);
}
