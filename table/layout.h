// The game screen: the board area on the left, the message panel on the right, each point's
// pixel centre and hit box, and the geometry the panel and the button bar draw in.
#pragma once

#include "game/board.h"

#include <cstdint>

constexpr int16_t PANEL_ROWS = 12;
constexpr int16_t PANEL_COLUMNS = 24;
constexpr int16_t MAX_CELL_WIDTH = 9;
constexpr int16_t BUTTON_COLUMNS = 14;
constexpr int16_t PANEL_ROW_TOPS = 25;
constexpr int16_t BUTTON_EDGES = 4;

// Board geometry: a 14 by 14 unit grid from pixel (0, 0).
extern int16_t col_unit, row_unit;
extern int16_t board_width, board_height;
extern int16_t point_centre_row[POINT_COUNT], point_centre_col[POINT_COUNT];
// Hit boxes, all four bounds included.
extern int16_t point_box_top[POINT_COUNT], point_box_bottom[POINT_COUNT];
extern int16_t point_box_left[POINT_COUNT], point_box_right[POINT_COUNT];
extern Point marker_point;

// Panel geometry: a grid of 12 rows by 24 cells; bottom and right are the first pixel past it.
extern int16_t cell_height, cell_width;
extern int16_t panel_height, panel_width;
extern int16_t panel_top, panel_left, panel_bottom, panel_right;
extern int16_t panel_row_top[PANEL_ROW_TOPS];
// The pixel rows drawn into since the last panel clear; empty when top > bottom.
extern int16_t panel_dirty_top, panel_dirty_bottom;

// Button bar geometry: up to three stacked boxes between the edge rows.
extern int16_t button_left, button_right;
extern int16_t button_edge_row[BUTTON_EDGES];

// Clears the screen, lays out and draws the whole table (half: the small example board).
void table_setup(int16_t half);
void table_draw_board(int16_t half);
// The point whose hit box holds the pixel, or NO_POINT.
Point point_at(int16_t row, int16_t col);
