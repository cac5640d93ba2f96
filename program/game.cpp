#include "program/game.h"

#include "ai/computer_turn.h"
#include "board/board.h"
#include "human/human.h"
#include "input/speech.h"
#include "input/wait.h"
#include "table/panel.h"
#include "table/sprites.h"

#include <cassert>
#include <initializer_list>

int16_t score_human = 0, score_computer = 0;
Side game_mover = SIDE_HUMAN;

void game_play(Side last_mover) {
    board_reset();
    for (Side side : {SIDE_COMPUTER, SIDE_HUMAN})
        for (int16_t i = 0; i < PIECES_PER_SIDE; ++i)
            table_add_piece(side, POINT_IN_HAND);
    // Each turn looks at its own side's pieces in hand to place or to step, so the two sides
    // leave the placing independently.
    GameResult result = RESULT_NONE;
    game_mover = last_mover;
    while (result == RESULT_NONE) {
        game_mover = game_mover == SIDE_HUMAN ? SIDE_COMPUTER : SIDE_HUMAN;
        speech_say("%s", game_mover == SIDE_HUMAN ? "Your turn" : "Computer's turn");
        result = game_mover == SIDE_HUMAN ? human_turn() : ai_computer_turn();
        // Every turn leaves nine pieces a side across the board and the two stores.
        assert(board_is_consistent());
    }
    panel_clear();
    if (result == RESULT_HUMAN_WINS) {
        ++score_human;
        panel_announce("", "You win!", "");
    } else if (result == RESULT_COMPUTER_WINS) {
        ++score_computer;
        panel_announce("", "I win!", "");
    } else {
        panel_announce("", "A draw!", "");
    }
    wait_key_or_click();
    panel_clear();
}
