#include "ai/computer_turn.h"

#include "ai/search.h"
#include "ai/search_cost.h"
#include "ai/search_count.h"
#include "board/board.h"
#include "input/clock.h"
#include "pc/pc.h"
#include "table/marks.h"
#include "table/panel.h"
#include "table/spoken.h"
#include "table/sprites.h"

namespace {

// Hundredths since start; a negative difference means midnight has passed.
int32_t ai_elapsed_since(int32_t start) {
    int32_t elapsed = clock_centiseconds() - start;
    if (elapsed < 0) elapsed += static_cast<int32_t>(PC_HUNDREDTHS_PER_DAY);
    return elapsed;
}

// A depth of the search on a PC with a processor of its own: counted, and its work told to the
// PC between depths, where the clock is read next, so that the clock moves by its time on that
// processor. On the host's own processor nothing is counted.
class AiWork {
  public:
    AiWork() : nodes_(ai_count_nodes), leaves_(ai_count_leaves) {}
    ~AiWork() {
        uint64_t leaves = ai_count_leaves - leaves_;
        pc_cpu_ran((ai_count_nodes - nodes_ - leaves) * AI_NODE_INSTRUCTIONS +
                   leaves * AI_LEAF_INSTRUCTIONS);
    }

  private:
    uint64_t nodes_, leaves_;
};

void ai_search_place(Point* to, int16_t depth) {
    if (!pc_cpu_counts()) return ai_root_place(to, depth);
    AiWork work;
    ai_count_root_place(to, depth);
}

void ai_search_move(Point* from, Point* to, int16_t depth) {
    if (!pc_cpu_counts()) return ai_root_move(from, to, depth);
    AiWork work;
    ai_count_root_move(from, to, depth);
}

void ai_search_capture(Point* victim, int16_t depth) {
    if (!pc_cpu_counts()) return ai_root_capture(victim, depth);
    AiWork work;
    ai_count_root_capture(victim, depth);
}

} // namespace

// In the placing phase the computer always has a free point, so it is never blocked there.
GameResult ai_computer_turn() {
    if (pieces_in_hand[SIDE_COMPUTER] == 0 && !board_side_can_move(SIDE_COMPUTER)) {
        panel_show_and_wait("I cannot move");
        return RESULT_HUMAN_WINS;
    }
    Point from, to;
    ai_choose_move(&from, &to);
    table_move_piece(SIDE_COMPUTER, from, to);
    spoken_move(SIDE_COMPUTER, from, to);
    int16_t row = board_apply_move(SIDE_COMPUTER, from, to);
    if (row != NO_ROW) return ai_computer_capture(row);
    return RESULT_NONE;
}

// The budget is looked at only between depths: depth 0 always runs, and a depth once begun
// runs to its end. Each deeper answer replaces the one before.
void ai_choose_move(Point* from, Point* to) {
    int32_t start = clock_centiseconds();
    for (int16_t depth = 0; depth <= AI_MAX_DEPTH; ++depth) {
        if (pieces_in_hand[SIDE_COMPUTER] != 0) {
            ai_search_place(to, depth);
            *from = POINT_IN_HAND;
        } else {
            ai_search_move(from, to, depth);
        }
        if (ai_elapsed_since(start) >= AI_TIME_BUDGET) break;
    }
}

void ai_choose_capture(Point* victim) {
    int32_t start = clock_centiseconds();
    for (int16_t depth = 0; depth <= AI_MAX_DEPTH; ++depth) {
        ai_search_capture(victim, depth);
        if (ai_elapsed_since(start) >= AI_TIME_BUDGET) break;
    }
}

// A winning row takes nothing: the game ends with the position as it stands.
GameResult ai_computer_capture(int16_t row) {
    if (!board_any_capturable(SIDE_COMPUTER)) return RESULT_NONE;
    mark_line(row);
    if (pieces_captured[SIDE_HUMAN] >= CAPTURE_WIN_COUNT) {
        panel_show_and_wait("I have made a row and can capture one of your pieces. This will "
                            "leave you with two pieces, which means that I win.");
        mark_line(row);
        return RESULT_COMPUTER_WINS;
    }
    panel_show("I have made a row and can remove one of your pieces.");
    Point victim = NO_POINT;
    ai_choose_capture(&victim);
    table_move_piece(SIDE_HUMAN, victim, POINT_CAPTURED);
    spoken_capture(SIDE_COMPUTER, victim);
    board_apply_move(SIDE_HUMAN, victim, POINT_CAPTURED);
    panel_clear();
    mark_line(row);
    return RESULT_NONE;
}
