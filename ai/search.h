// The computer's game-tree search: negamax to a given depth with one cut-off bound, run in place
// on the live position (Board, pieces_in_hand, pieces_captured), undoing every change it makes.
//
// Every ply plays the side to move as the side whose pieces are -1 and whose counters are at
// index 0. Scores are from the point of view of the side that made the move being scored. The
// leaf noise comes from the C library's rand(), never seeded by the game, so a fresh run always
// plays the same game; a test resets the sequence with srand(1).
//
// To ask for the computer's choice in any position: call board_build_neighbours once, fill
// Board, pieces_in_hand and pieces_captured (board/board.h; board_from_text in
// board/board_text.h does both from a line of text) with the computer as SIDE_COMPUTER (pieces
// -1), then call ai_root_place while the computer has pieces in hand, ai_root_move
// otherwise (when it has a legal step), or ai_root_capture after it has made a mill and a human
// piece may be taken. The position is left exactly as it was.
#pragma once

#include <cstdint>

#include "board/board.h"

constexpr int16_t SCORE_LOSS = -32000;    // minus the depth: a blocked side's score
constexpr int16_t SCORE_WIN = 30000;      // plus the depth: taking the opponent's seventh piece
constexpr int16_t SCORE_NO_BOUND = 32767; // no score reaches it
constexpr int16_t CAPTURE_WIN_COUNT = 6;  // lost pieces after which the next capture wins
constexpr int16_t AI_PIECE_WEIGHT = 128;  // per piece of difference in pieces taken
constexpr int16_t AI_NOISE_MASK = 63;     // the noise never outweighs one piece

// Swaps the two sides' roles: negates the board and exchanges the counters. The search itself
// never calls it (it reads the board as the swapped frame would show it); a caller that scores
// one move by hand flips around ai_reply, as a deeper ply of the search would.
void ai_flip();
int16_t ai_evaluate();
// Clears *made when nothing may be taken; the caller then scores the move as one without a mill.
int16_t ai_capture_ply(int16_t depth, int16_t bound, int16_t* made);
int16_t ai_reply(int16_t depth, int16_t bound);

void ai_root_place(Point* to, int16_t depth);
void ai_root_move(Point* from, Point* to, int16_t depth);
void ai_root_capture(Point* victim, int16_t depth);
