// The colour roles of the table display: every colour the table draws with is read from here.
#pragma once

#include <cstdint>

struct ColourScheme {
    int16_t board_fill;  // the board's inside, and the base of the point-mark XOR
    int16_t board_lines; // the three squares and the four connectors
    int16_t point_hole_edge;
    int16_t point_hole_fill;
    int16_t board_frame; // the board box's outline
    int16_t point_mark;  // what a mark frame shows as over board_fill
    int16_t computer_piece_fill;
    int16_t computer_piece_edge;
    int16_t human_piece_fill;
    int16_t human_piece_edge;
    int16_t panel_text;
    int16_t announce_text; // the big stroked lines of the panel
    int16_t frame_lines;   // menu boxes and the button bar
    int16_t background;
};

// Dark grey in the default EGA palette, the same grey as colour 8.
constexpr int16_t BORDER_GREY = 56;

// The roles of the current mode, filled once by table_setup_colours.
extern ColourScheme colour_scheme;

// Set by the program entry for the inverted two-colour option.
extern int16_t inverse_mono;

// Chooses the set for the current mode; in the 16-colour modes also greys the border.
void table_setup_colours();
