#include "board/board.h"

// Files a to g from the left, ranks 1 to 7 from the bottom, as players name the points.
const char* board_point_name(Point p) {
    static const char* const names[POINT_COUNT] = {
        "a7", "d7", "g7", "b6", "d6", "f6", "c5", "d5", "e5", "a4", "b4", "c4",
        "e4", "f4", "g4", "c3", "d3", "e3", "b2", "d2", "f2", "a1", "d1", "g1",
    };
    return p >= 0 && p < POINT_COUNT ? names[p] : "";
}
