// How deep the computer looks on each PC, and how long it thinks: for each processor and each
// phase of a game, the depth its quarter of a second lets it begin, its think time on that PC
// (the time of its work there, on the clock that the work moves), and the time this host takes
// for the same search. The host's own processor thinks on the real clock.
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "ai/computer_turn.h"
#include "bench/machines/machine_clock.h"
#include "board/board.h"
#include "board/board_text.h"

namespace {

struct Phase {
    const char* name;
    const char* cells;
    int16_t computer_in_hand, human_in_hand;
};

const Phase phases[] = {
    {"empty", "........................", 9, 9},   {"half", ".o..x.....xo.o..x..ox...", 5, 5},
    {"crowded", "xo.ox.o.xoxo.xo.xoxo.ox.", 0, 0}, {"open", "x...o..x.o.x..o.x..o.x.o", 0, 0},
    {"ending", "x.....o.x..o.x..o...x..o", 0, 0},
};

// The real clock, counting its reads.
class RealClockHost : public PcHost {
  public:
    long reads = 0;
    void poll_input(PcPoll) override {}
    void idle(PcPoll) override {}
    uint32_t time_of_day() override {
        ++reads;
        return pc_real_time_of_day();
    }
};

// Points 0 to 23: 'x' the computer's, 'o' the human's, '.' empty; the noise from its start.
void machine_set_up(const char* cells, int16_t computer_in_hand, int16_t human_in_hand) {
    // The phases are written here: one that is not a position is a fault in the program.
    if (!board_from_text(cells, computer_in_hand, human_in_hand)) {
        std::fprintf(stderr, "not a position: %s\n", cells);
        std::abort();
    }
    std::srand(1);
}

} // namespace

int main() {
    std::printf("| phase | PC | depth | think time on that PC | on this host |\n");
    std::printf("|---|---|---|---|---|\n");
    for (const Phase& phase : phases) {
        for (uint8_t cpu = PC_CPU_XT; cpu <= PC_CPU_HOST; ++cpu) {
            PcSettings settings;
            settings.cpu = cpu;
            pc_power_on(settings);
            WorkClockHost work;
            RealClockHost real;
            PcHost* host = cpu == PC_CPU_HOST ? static_cast<PcHost*>(&real) : &work;
            pc_set_host(host);
            machine_set_up(phase.cells, phase.computer_in_hand, phase.human_in_hand);
            uint32_t start = work.now;
            auto begun = std::chrono::steady_clock::now();
            Point from = NO_POINT, to = NO_POINT;
            ai_choose_move(&from, &to);
            double host_seconds =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count();
            pc_set_host(nullptr);
            // One read before depth 0 and one after each depth.
            long depth = (cpu == PC_CPU_HOST ? real.reads : work.reads) - 2;
            double pc_seconds = cpu == PC_CPU_HOST ? host_seconds : (work.now - start) / 100.0;
            std::printf("| %s | %s | %ld | %.2f s | %.1f ms |\n", phase.name, pc_cpus[cpu].label,
                        depth, pc_seconds, 1000 * host_seconds);
            std::fflush(stdout);
        }
    }
    return 0;
}
