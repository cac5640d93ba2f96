#include "table/marks.h"

#include "gfx/gfx.h"
#include "gfx/shapes.h"
#include "input/speech.h"
#include "table/colours.h"
#include "table/layout.h"
#include "table/spoken.h"

// Over the board's fill the frame shows in point_mark; a second drawing gives the pixels back.
void mark_point(Point p) {
    gfx_rect(point_box_top[p], point_box_left[p], point_box_bottom[p], point_box_right[p],
             static_cast<int16_t>(colour_scheme.board_fill ^ colour_scheme.point_mark), OP_XOR);
}

void mark_line(int16_t mill) {
    for (uint8_t p : mill_lines[mill])
        mark_point(p);
}

void mark_set_marker(Point p) {
    if (p == marker_point) return;
    mark_clear_marker();
    mark_point(p);
    marker_point = p;
    speech_say("Marker on %s: %s", board_point_name(p), spoken_contents(p));
}

void mark_clear_marker() {
    if (marker_point == NO_POINT) return;
    mark_point(marker_point);
    marker_point = NO_POINT;
}
