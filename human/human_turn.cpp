#include "human/human.h"

#include "board/board.h"
#include "input/mouse.h"
#include "table/panel.h"
#include "table/spoken.h"
#include "table/sprites.h"

int16_t human_from = NO_POINT, human_to = NO_POINT;
int16_t human_cursor = 0;
int16_t human_pointer_row = 100, human_pointer_col = 100;

void turn_exit(GameResult result) {
    throw TurnExit{result};
}

namespace {

GameResult human_place() {
    if (mouse_present)
        while (human_pick_hole_mouse()) {
        }
    else
        while (human_pick_hole_keys()) {
        }
    table_move_piece(SIDE_HUMAN, POINT_IN_HAND, human_to);
    spoken_move(SIDE_HUMAN, POINT_IN_HAND, human_to);
    int16_t mill = board_apply_move(SIDE_HUMAN, POINT_IN_HAND, human_to);
    if (mill != NO_ROW) human_capture(mill);
    return RESULT_NONE;
}

GameResult human_move() {
    if (!board_side_can_move(SIDE_HUMAN)) {
        panel_show_and_wait("You cannot move");
        return RESULT_COMPUTER_WINS;
    }
    if (mouse_present) {
        // The piece already stands on its destination when the drag succeeds.
        do {
            while (human_pick_piece_mouse()) {
            }
        } while (!human_drag_piece());
    } else {
        while (human_pick_piece_keys()) {
        }
        human_pick_direction_keys();
        table_move_piece(SIDE_HUMAN, human_from, human_to);
    }
    panel_clear();
    spoken_move(SIDE_HUMAN, human_from, human_to);
    int16_t mill = board_apply_move(SIDE_HUMAN, human_from, human_to);
    if (mill != NO_ROW) human_capture(mill);
    return RESULT_NONE;
}

} // namespace

// Only the turn's own exit is caught here; the machine's exit passes on to where the program
// started.
GameResult human_turn() {
    try {
        if (pieces_in_hand[SIDE_HUMAN] != 0) return human_place();
        return human_move();
    } catch (const TurnExit& exit) {
        return exit.result;
    }
}
