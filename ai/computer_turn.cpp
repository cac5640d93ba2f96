#include "ai/computer_turn.h"

#include "ai/search.h"
#include "board/board.h"
#include "input/clock.h"
#include "pc/pc.h"
#include "table/marks.h"
#include "table/panel.h"
#include "table/sprites.h"

namespace {

// Hundredths since start; a negative difference means midnight has passed.
int32_t ai_elapsed_since(int32_t start) {
    int32_t elapsed = clock_centiseconds() - start;
    if (elapsed < 0) elapsed += static_cast<int32_t>(PC_HUNDREDTHS_PER_DAY);
    return elapsed;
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
            ai_root_place(to, depth);
            *from = POINT_IN_HAND;
        } else {
            ai_root_move(from, to, depth);
        }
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
    int32_t start = clock_centiseconds();
    for (int16_t depth = 0; depth <= AI_MAX_DEPTH; ++depth) {
        ai_root_capture(&victim, depth);
        if (ai_elapsed_since(start) >= AI_TIME_BUDGET) break;
    }
    table_move_piece(SIDE_HUMAN, victim, POINT_CAPTURED);
    board_apply_move(SIDE_HUMAN, victim, POINT_CAPTURED);
    panel_clear();
    mark_line(row);
    return RESULT_NONE;
}
