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
    board_build_neighbours();
    int16_t on_board[2] = {0, 0};
    for (Point p = 0; p < POINT_COUNT; p++) {
        Board[p] = c.cells[p] == 'x' ? -1 : c.cells[p] == 'o' ? 1 : 0;
        if (Board[p] != 0) on_board[Board[p] > 0 ? SIDE_HUMAN : SIDE_COMPUTER]++;
    }
    pieces_in_hand[SIDE_COMPUTER] = c.computer_in_hand;
    pieces_in_hand[SIDE_HUMAN] = c.human_in_hand;
    for (Side s = 0; s < 2; s++)
        pieces_captured[s] =
            static_cast<int16_t>(PIECES_PER_SIDE - on_board[s] - pieces_in_hand[s]);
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
