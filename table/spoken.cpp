#include "table/spoken.h"

#include "input/speech.h"

namespace {

const char* spoken_side(Side side) {
    return side == SIDE_HUMAN ? "You" : "Computer";
}

} // namespace

void spoken_move(Side side, Point from, Point to) {
    if (from == POINT_IN_HAND)
        speech_say("%s: places %s", spoken_side(side), board_point_name(to));
    else
        speech_say("%s: %s to %s", spoken_side(side), board_point_name(from), board_point_name(to));
}

void spoken_capture(Side side, Point victim) {
    speech_say("%s %s %s", spoken_side(side), side == SIDE_HUMAN ? "take" : "takes",
               board_point_name(victim));
}

const char* spoken_contents(Point p) {
    if (Board[p] == 0) return "empty";
    return Board[p] > 0 ? "your piece" : "computer's piece";
}
