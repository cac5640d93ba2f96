// Speed of the computer's search: time per depth, nodes per second and time per node of each
// root from a fixed set of positions, the depth that the game's iterative deepening reaches in
// its budget of 25 hundredths of a second on this machine, and at that depth how many times
// faster the search is than it was before it worked on bit masks, and than its plain code where
// this processor runs the copy for x86-64-v3, each pair run side by side on the same position.
// Only the game's own roots are timed, the noise seeded before the clock starts.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "ai/search.h"
#include "ai/search_count.h"
#include "ai/search_v3.h"
#include "bench/ai_search_before.h"
#include "board/board.h"
#include "board/board_text.h"

namespace {

enum BenchRoot { ROOT_PLACE, ROOT_MOVE, ROOT_CAPTURE };

struct BenchPosition {
    const char* name;
    const char* cells; // points 0 to 23: 'x' computer, 'o' human, '.' empty
    int16_t computer_in_hand, human_in_hand;
    BenchRoot root;
};

const BenchPosition bench_positions[] = {
    {"place/empty", "........................", 9, 9, ROOT_PLACE},
    {"place/half", ".o..x.....xo.o..x..ox...", 5, 5, ROOT_PLACE},
    {"move/crowded", "xo.ox.o.xoxo.xo.xoxo.ox.", 0, 0, ROOT_MOVE},
    {"move/open", "x...o..x.o.x..o.x..o.x.o", 0, 0, ROOT_MOVE},
    {"move/four", "x.....o.x..o.x..o...x..o", 0, 0, ROOT_MOVE},
    {"move/three", "x.......o..x..o...x...o.", 0, 0, ROOT_MOVE},
    {"capture/open", "x...o..x.o.x..o.x..o.x.o", 0, 0, ROOT_CAPTURE},
};
constexpr int16_t BENCH_POSITION_COUNT = sizeof bench_positions / sizeof bench_positions[0];
constexpr int16_t DEEPENING_MAX_DEPTH = 20;
constexpr int64_t DEEPENING_BUDGET = 25; // hundredths of a second

void bench_set_up(const BenchPosition& b) {
    // The positions are written here: one that is not a position is a fault in the bench.
    if (!board_from_text(b.cells, b.computer_in_hand, b.human_in_hand)) {
        std::fprintf(stderr, "not a position: %s\n", b.cells);
        std::abort();
    }
    srand(1); // the noise of a fresh run
}

void bench_search(BenchRoot root, int16_t depth) {
    Point from = NO_POINT, to = NO_POINT;
    if (root == ROOT_PLACE)
        ai_root_place(&to, depth);
    else if (root == ROOT_MOVE)
        ai_root_move(&from, &to, depth);
    else
        ai_root_capture(&to, depth);
    benchmark::DoNotOptimize(from);
    benchmark::DoNotOptimize(to);
}

void bench_count(BenchRoot root, int16_t depth) {
    Point from = NO_POINT, to = NO_POINT;
    if (root == ROOT_PLACE)
        ai_count_root_place(&to, depth);
    else if (root == ROOT_MOVE)
        ai_count_root_move(&from, &to, depth);
    else
        ai_count_root_capture(&to, depth);
}

// Which code answers: the search as it was before, the game's roots in their plain code, or the
// game's roots as the game runs them on this processor (the copy for x86-64-v3 where it can).
enum BenchCode { CODE_BEFORE, CODE_PLAIN, CODE_GAME };

// The move, the next number of the noise afterwards and the time of the search alone.
struct BenchAnswer {
    Point from = NO_POINT, to = NO_POINT;
    int next_noise = 0;
    double seconds = 0;
    bool same(const BenchAnswer& o) const {
        return from == o.from && to == o.to && next_noise == o.next_noise;
    }
};

BenchAnswer bench_answer(BenchRoot root, int16_t depth, BenchCode code) {
    BenchAnswer a;
    const bool before = code == CODE_BEFORE;
    ai_search_v3 = code == CODE_GAME;
    srand(1); // the noise of a fresh run, seeded outside the timed region
    auto start = std::chrono::steady_clock::now();
    if (root == ROOT_PLACE)
        (before ? bench_before_root_place : ai_root_place)(&a.to, depth);
    else if (root == ROOT_MOVE)
        (before ? bench_before_root_move : ai_root_move)(&a.from, &a.to, depth);
    else
        (before ? bench_before_root_capture : ai_root_capture)(&a.to, depth);
    a.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    a.next_noise = rand();
    ai_search_v3 = 1;
    return a;
}

int64_t centiseconds_since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                 start)
               .count() /
           10;
}

// The game's choice: depths 0, 1, 2, ... until the budget has passed, tested between depths.
int16_t bench_deepen(const BenchPosition& b) {
    bench_set_up(b);
    auto start = std::chrono::steady_clock::now();
    int16_t depth = 0;
    for (;; depth++) {
        bench_search(b.root, depth);
        if (depth == DEEPENING_MAX_DEPTH || centiseconds_since(start) >= DEEPENING_BUDGET) break;
    }
    return depth;
}

// The game's roots, timed alone; their nodes and leaves counted by the counting copies in a pass
// of their own before, untimed.
void bench_root(benchmark::State& state, const BenchPosition* b, int16_t depth) {
    bench_set_up(*b);
    ai_count_nodes = ai_count_leaves = 0;
    bench_count(b->root, depth);
    const double nodes = static_cast<double>(ai_count_nodes),
                 leaves = static_cast<double>(ai_count_leaves);
    double seconds = 0;
    for (auto _ : state) {
        srand(1); // every iteration walks the tree that was counted
        auto start = std::chrono::steady_clock::now();
        bench_search(b->root, depth);
        double taken =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(taken);
        seconds += taken;
    }
    const double searches = static_cast<double>(state.iterations());
    state.counters["nodes"] = nodes;
    state.counters["leaves"] = leaves;
    state.counters["nodes/s"] = nodes * searches / seconds;
    state.counters["leaves/s"] = leaves * searches / seconds;
    state.counters["ns/node"] = 1e9 * seconds / (nodes * searches);
}

// Two codes, one after the other on the same position; both must give the same answer.
void bench_codes(benchmark::State& state, const BenchPosition* b, int16_t depth, BenchCode was,
                 BenchCode is, const char* was_name, const char* is_name) {
    bench_set_up(*b);
    double was_seconds = 0, is_seconds = 0;
    for (auto _ : state) {
        BenchAnswer first = bench_answer(b->root, depth, was);
        BenchAnswer second = bench_answer(b->root, depth, is);
        was_seconds += first.seconds;
        is_seconds += second.seconds;
        state.SetIterationTime(first.seconds + second.seconds);
        if (!first.same(second)) state.SkipWithError("the two codes answer differently");
    }
    const double searches = static_cast<double>(state.iterations());
    state.counters[std::string(was_name) + "_ms"] = 1000 * was_seconds / searches;
    state.counters[std::string(is_name) + "_ms"] = 1000 * is_seconds / searches;
    state.counters["ratio"] = was_seconds / is_seconds;
}

// Before and now.
void bench_ratio(benchmark::State& state, const BenchPosition* b, int16_t depth) {
    bench_codes(state, b, depth, CODE_BEFORE, CODE_GAME, "before", "now");
}

// The plain roots and their copy for x86-64-v3, where this processor runs it.
void bench_v3(benchmark::State& state, const BenchPosition* b, int16_t depth) {
    bench_codes(state, b, depth, CODE_PLAIN, CODE_GAME, "plain", "v3");
}

void bench_deepening(benchmark::State& state, const BenchPosition* b) {
    int16_t depth = 0;
    for (auto _ : state)
        depth = bench_deepen(*b);
    state.counters["depth"] = depth;
}

// Each root is measured at every depth that the deepening reaches here, so the last one shown
// is the depth the game plays at.
int bench_register() {
    std::printf("Depth reached by iterative deepening in %lld hundredths:\n",
                static_cast<long long>(DEEPENING_BUDGET));
    for (int16_t i = 0; i < BENCH_POSITION_COUNT; i++) {
        const BenchPosition* b = &bench_positions[i];
        auto start = std::chrono::steady_clock::now();
        int16_t reached = bench_deepen(*b);
        std::printf("  %-14s depth %2d in %4lld hundredths\n", b->name, reached,
                    static_cast<long long>(centiseconds_since(start)));
        for (int16_t depth = 0; depth <= reached; depth++)
            benchmark::RegisterBenchmark(
                (std::string("root/") + b->name + "/depth:" + std::to_string(depth)).c_str(),
                bench_root, b, depth)
                ->Unit(benchmark::kMillisecond)
                ->UseManualTime();
        benchmark::RegisterBenchmark(
            (std::string("ratio/") + b->name + "/depth:" + std::to_string(reached)).c_str(),
            bench_ratio, b, reached)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->Iterations(3);
        if (ai_search_v3_usable())
            benchmark::RegisterBenchmark(
                (std::string("v3/") + b->name + "/depth:" + std::to_string(reached)).c_str(),
                bench_v3, b, reached)
                ->Unit(benchmark::kMillisecond)
                ->UseManualTime()
                ->Iterations(5);
        benchmark::RegisterBenchmark((std::string("deepening/") + b->name).c_str(), bench_deepening,
                                     b)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(3);
    }
    std::fflush(stdout);
    return 0;
}

const int bench_registered = bench_register();

} // namespace
