// The computer's thinking time per choice at the real clock: iterative deepening under its
// budget of 25 hundredths, from the empty board, in the middle of a game and in endings. Each
// choice is at least the budget and at most
// the budget plus the depth that was begun before it ran out; the depth reached is reported.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "ai/computer_turn.h"
#include "board/board.h"
#include "board/board_text.h"
#include "pc/machine.h"

namespace {

// The time of day from the host's own clock, in hundredths since midnight, counting the reads.
class RealClockHost : public PcHost {
  public:
    long reads = 0;
    void poll_input(PcPoll) override {}
    void idle(PcPoll) override {}
    uint32_t time_of_day() override {
        ++reads;
        using namespace std::chrono;
        auto now = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
        return static_cast<uint32_t>((now / 10) % PC_HUNDREDTHS_PER_DAY);
    }
};

struct ThinkPosition {
    const char* cells; // points 0 to 23: 'x' computer, 'o' human, '.' empty
    int16_t computer_in_hand, human_in_hand;
};

const ThinkPosition think_positions[] = {
    {"........................", 9, 9}, // placing from the empty board
    {".o..x.....xo.o..x..ox...", 5, 5}, // placing, half done
    {"x...o..x.o.x..o.x..o.x.o", 0, 0}, // mid-game, open
    {"xo.ox.o.xoxo.xo.xoxo.ox.", 0, 0}, // mid-game, crowded
    {"x.....o.x..o.x..o...x..o", 0, 0}, // ending, four a side
    {"x.......o..x..o...x...o.", 0, 0}, // ending, three a side
};

void set_up(const ThinkPosition& t) {
    // The positions are written here: one that is not a position is a fault in the bench.
    if (!board_from_text(t.cells, t.computer_in_hand, t.human_in_hand)) {
        std::fprintf(stderr, "not a position: %s\n", t.cells);
        std::abort();
    }
    std::srand(1);
}

void BM_ComputerThinks(benchmark::State& state) {
    const ThinkPosition& t = think_positions[state.range(0)];
    PcSettings settings;
    pc_power_on(settings);
    RealClockHost host;
    pc_set_host(&host);
    double seconds = 0, depths = 0;
    for (auto _ : state) {
        set_up(t);
        host.reads = 0;
        auto begin = std::chrono::steady_clock::now();
        Point from = NO_POINT, to = NO_POINT;
        ai_choose_move(&from, &to);
        benchmark::DoNotOptimize(to);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        depths += static_cast<double>(host.reads - 2); // one read before depth 0, one after each
    }
    pc_set_host(nullptr);
    state.counters["think_s"] = seconds / static_cast<double>(state.iterations());
    state.counters["deepest"] = depths / static_cast<double>(state.iterations());
}

BENCHMARK(BM_ComputerThinks)
    ->DenseRange(0, 5)
    ->ArgName("position")
    ->Iterations(4)
    ->Unit(benchmark::kMillisecond);

} // namespace
