// The game screen: the board area on the left, the message panel on the right, each point's
// pixel centre and hit box, and the geometry the panel and the button bar draw in.
#pragma once

#include "board/board.h"

#include <cstdint>

constexpr int16_t PANEL_ROWS = 12;
constexpr int16_t PANEL_COLUMNS = 24;
constexpr int16_t MAX_CELL_WIDTH = 9;
constexpr int16_t BUTTON_COLUMNS = 14;
constexpr int16_t PANEL_ROW_TOPS = 25;
constexpr int16_t BUTTON_EDGES = 4;

// Board geometry: a 14 by 14 unit grid from pixel (0, 0). The pixels of one unit, column and
// row.
extern int16_t col_unit, row_unit;

// The board's width and height in pixels, 14 units each; the panel lies right of it.
extern int16_t board_width, board_height;

// Each point's centre pixel, row and column.
extern int16_t point_centre_row[POINT_COUNT], point_centre_col[POINT_COUNT];

// Hit boxes, all four bounds included.
extern int16_t point_box_top[POINT_COUNT], point_box_bottom[POINT_COUNT];
extern int16_t point_box_left[POINT_COUNT], point_box_right[POINT_COUNT];

// The point the keyboard marker frames, or NO_POINT.
extern Point marker_point;

// Panel geometry: a grid of 12 rows by 24 cells; bottom and right are the first pixel past it.
// The pixels of one cell, down and across.
extern int16_t cell_height, cell_width;

// The grid's height and width in pixels.
extern int16_t panel_height, panel_width;

// The grid's edges, centred on the screen's height and in the room right of the board.
extern int16_t panel_top, panel_left, panel_bottom, panel_right;

// The top pixel row of grid row i, one cell height apart from panel_top (rows past the twelfth
// lie below the grid).
extern int16_t panel_row_top[PANEL_ROW_TOPS];

// The pixel rows drawn into since the last panel clear; empty when top > bottom.
extern int16_t panel_dirty_top, panel_dirty_bottom;

// Button bar geometry: up to three stacked boxes between the edge rows. The boxes' left and
// right frame columns, centred in the panel.
extern int16_t button_left, button_right;

// The frame rows: box k lies between edges k and k + 1.
extern int16_t button_edge_row[BUTTON_EDGES];

// Clears the screen, lays out and draws the whole table (half: the small example board).
void table_setup(int16_t half);
void table_draw_board(int16_t half);
// The point whose hit box holds the pixel, or NO_POINT.
Point point_at(int16_t row, int16_t col);
