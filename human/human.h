// The human's turn: placing and moving with the mouse (click, press and drag, the button bar) or
// with the keyboard marker (arrows, SPACE, ENTER, direction lines), the capture after a mill, and
// the resign and draw dialogs open at every choice.
//
// The marker's point and the remembered pointer position live for the whole run, so each choice
// starts where the last one left them, across turns and games.
#pragma once

#include "board/board.h"
#include "board/result.h"

#include <cstdint>

constexpr int16_t CURSOR_FREE_HOLE = 0;
constexpr int16_t CURSOR_TAKEABLE = 1;
constexpr int16_t CURSOR_MOVABLE = 2;

// The points the human's choices have named: the piece to move, and the hole or the
// destination or the piece to take.
extern int16_t human_from, human_to;

// The keyboard marker's point, kept from turn to turn; 0 at start.
extern int16_t human_cursor;

// The pointer as the last choice left it, where the next one starts it; 100, 100 at start.
extern int16_t human_pointer_row, human_pointer_col;

// The turn's way out from any depth: human_turn catches it and returns the result.
struct TurnExit {
    GameResult result;
};
[[noreturn]] void turn_exit(GameResult result);

GameResult human_turn();
// 0: the choice is made; 1: a dialog ran and was declined, ask again.
int16_t human_pick_hole_keys();
int16_t human_pick_hole_mouse();
int16_t human_pick_piece_keys();
int16_t human_pick_piece_mouse();
int16_t human_pick_direction_keys();
// 1: dropped on a legal destination human_to; 0: snapped back.
int16_t human_drag_piece();
// The cursor's new point for the key, or NO_POINT when the key does not move it.
Point human_step_cursor(uint16_t key, Point p, int16_t mode);

// mill: the mill just completed by the human. Leaves through turn_exit when it wins.
void human_capture(int16_t mill);
// letter 'R' or 'D'; returns only when the human declines.
void human_dialog(char letter);
// The computer's answer to an offer of a draw: always 1. The tests call it too.
int16_t draw_accepted();
