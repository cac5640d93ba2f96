// One search of the plain algorithm, for valgrind to count its instructions
// (tools/measure-search-cost): given a position and a depth, it prints the nodes and the leaves
// that the counting roots count on that tree, then runs the plain search once on it. This
// program is built without vector instructions, as the PCs the game was written for had none.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "ai/search_count.h"
#include "bench/ai_search_before.h"
#include "board/board.h"
#include "board/board_text.h"

namespace {

struct CostPosition {
    const char* name;
    const char* cells; // points 0 to 23: 'x' computer, 'o' human, '.' empty
    int16_t computer_in_hand, human_in_hand;
    bool capture; // the root takes a piece after a mill
};

const CostPosition cost_positions[] = {
    {"empty", "........................", 9, 9, false},
    {"half", ".o..x.....xo.o..x..ox...", 5, 5, false},
    {"crowded", "xo.ox.o.xoxo.xo.xoxo.ox.", 0, 0, false},
    {"open", "x...o..x.o.x..o.x..o.x.o", 0, 0, false},
    {"four", "x.....o.x..o.x..o...x..o", 0, 0, false},
    {"three", "x.......o..x..o...x...o.", 0, 0, false},
    {"capture", "x...o..x.o.x..o.x..o.x.o", 0, 0, true},
};

void cost_set_up(const CostPosition& c) {
    // The positions are written here: one that is not a position is a fault in the program.
    if (!board_from_text(c.cells, c.computer_in_hand, c.human_in_hand)) {
        std::fprintf(stderr, "not a position: %s\n", c.cells);
        std::abort();
    }
    std::srand(1);
}

} // namespace

int main(int argc, char** argv) {
    const CostPosition* c = nullptr;
    for (const CostPosition& p : cost_positions)
        if (argc == 3 && std::strcmp(argv[1], p.name) == 0) c = &p;
    if (c == nullptr) {
        std::fprintf(stderr, "usage: veldar_search_cost POSITION DEPTH; the positions:");
        for (const CostPosition& p : cost_positions)
            std::fprintf(stderr, " %s", p.name);
        std::fprintf(stderr, "\n");
        return 2;
    }
    int16_t depth = static_cast<int16_t>(std::atoi(argv[2]));
    Point from = NO_POINT, to = NO_POINT;
    cost_set_up(*c);
    if (c->capture)
        ai_count_root_capture(&to, depth);
    else if (c->computer_in_hand != 0)
        ai_count_root_place(&to, depth);
    else
        ai_count_root_move(&from, &to, depth);
    std::printf("%llu %llu\n", static_cast<unsigned long long>(ai_count_nodes),
                static_cast<unsigned long long>(ai_count_leaves));
    cost_set_up(*c);
    if (c->capture)
        bench_before_root_capture(&to, depth);
    else if (c->computer_in_hand != 0)
        bench_before_root_place(&to, depth);
    else
        bench_before_root_move(&from, &to, depth);
    return 0;
}
