#include "table/layout.h"

#include "gfx/gfx.h"
#include "gfx/shapes.h"
#include "table/colours.h"
#include "table/sprites.h"

int16_t col_unit, row_unit;
int16_t board_width, board_height;
int16_t point_centre_row[POINT_COUNT], point_centre_col[POINT_COUNT];
int16_t point_box_top[POINT_COUNT], point_box_bottom[POINT_COUNT];
int16_t point_box_left[POINT_COUNT], point_box_right[POINT_COUNT];
Point marker_point = NO_POINT;

int16_t cell_height, cell_width;
int16_t panel_height, panel_width;
int16_t panel_top, panel_left, panel_bottom, panel_right;
int16_t panel_row_top[PANEL_ROW_TOPS];
int16_t panel_dirty_top, panel_dirty_bottom;

int16_t button_left, button_right;
int16_t button_edge_row[BUTTON_EDGES];

namespace {

void panel_layout();

} // namespace

void table_setup(int16_t half) {
    gfx_clear(colour_scheme.background);
    table_draw_board(half);
    table_init_pieces();
    panel_layout();
    board_build_neighbours();
}

void table_draw_board(int16_t half) {
    int16_t width = static_cast<int16_t>(7 * screen_width / 10);
    int16_t height = screen_height;
    if (half) {
        width = static_cast<int16_t>(width >> 1);
        height = static_cast<int16_t>(height >> 1);
    }
    // The area shrinks to a whole number of units.
    col_unit = static_cast<int16_t>(width / 14);
    board_width = static_cast<int16_t>(14 * col_unit);
    row_unit = static_cast<int16_t>(height / 14);
    board_height = static_cast<int16_t>(14 * row_unit);

    const ColourScheme& c = colour_scheme;
    gfx_box(0, 0, static_cast<int16_t>(board_height - 1), static_cast<int16_t>(board_width - 1),
            {c.board_frame, OP_REPLACE, c.board_fill, OP_REPLACE});
    for (int16_t k = 1; k <= 5; k = static_cast<int16_t>(k + 2))
        gfx_rect(static_cast<int16_t>(k * row_unit), static_cast<int16_t>(k * col_unit),
                 static_cast<int16_t>(board_height - k * row_unit),
                 static_cast<int16_t>(board_width - k * col_unit), c.board_lines, OP_REPLACE);
    // The connectors as (row unit, column unit) pairs.
    static const int16_t connectors[4][4] = {
        {7, 1, 7, 5}, {7, 9, 7, 13}, {1, 7, 5, 7}, {9, 7, 13, 7}};
    for (const auto& l : connectors)
        gfx_line(static_cast<int16_t>(l[0] * row_unit), static_cast<int16_t>(l[1] * col_unit),
                 static_cast<int16_t>(l[2] * row_unit), static_cast<int16_t>(l[3] * col_unit),
                 c.board_lines, OP_REPLACE);

    int16_t hc = static_cast<int16_t>(col_unit * 9 / 10);
    int16_t hr = static_cast<int16_t>(row_unit * 9 / 10);
    for (Point p = 0; p < POINT_COUNT; ++p) {
        int16_t r = static_cast<int16_t>(row_unit * point_row[p]);
        int16_t col = static_cast<int16_t>(col_unit * point_col[p]);
        point_centre_row[p] = r;
        point_centre_col[p] = col;
        point_box_left[p] = static_cast<int16_t>(col - hc);
        point_box_right[p] = static_cast<int16_t>(col + hc - 1);
        point_box_top[p] = static_cast<int16_t>(r - hr);
        point_box_bottom[p] = static_cast<int16_t>(r + hr - 1);
        gfx_disc({r, col, static_cast<int16_t>(col_unit / 2), static_cast<int16_t>(row_unit / 2)},
                 {c.point_hole_edge, OP_REPLACE, c.point_hole_fill, OP_REPLACE});
    }
    marker_point = NO_POINT;
}

namespace {

void menu_layout_buttons() {
    button_left =
        static_cast<int16_t>((panel_left + panel_right) / 2 - (BUTTON_COLUMNS * cell_width) / 2);
    button_right = static_cast<int16_t>(button_left + BUTTON_COLUMNS * cell_width);
    // Box i has its label row 6 + 2i in the middle.
    for (int16_t i = 0; i < BUTTON_EDGES; ++i)
        button_edge_row[i] = static_cast<int16_t>(panel_row_top[6 + 2 * i] - cell_height / 2);
}

void panel_layout() {
    // Room for two and a half piece heights of store above and below the panel.
    int16_t margin = static_cast<int16_t>(piece_height * 5 / 2);
    int16_t available_height = static_cast<int16_t>((screen_height - margin) - margin);
    int16_t available_width = static_cast<int16_t>(screen_width - board_width);
    cell_height = static_cast<int16_t>(available_height / PANEL_ROWS);
    cell_width = static_cast<int16_t>(available_width / PANEL_COLUMNS);
    if (cell_width > MAX_CELL_WIDTH) cell_width = MAX_CELL_WIDTH;
    panel_height = static_cast<int16_t>(PANEL_ROWS * cell_height);
    panel_width = static_cast<int16_t>(PANEL_COLUMNS * cell_width);
    // Centred on the whole screen height, not on the board.
    panel_top = static_cast<int16_t>((screen_height - panel_height) / 2);
    panel_bottom = static_cast<int16_t>(panel_top + panel_height);
    panel_left = static_cast<int16_t>((screen_width - board_width - panel_width) / 2 + board_width);
    panel_right = static_cast<int16_t>(panel_left + panel_width);
    for (int16_t i = 0; i < PANEL_ROW_TOPS; ++i)
        panel_row_top[i] = static_cast<int16_t>(panel_top + i * cell_height);
    panel_dirty_bottom = 0;
    panel_dirty_top = static_cast<int16_t>(board_height - 1);
    menu_layout_buttons();
}

} // namespace

Point point_at(int16_t row, int16_t col) {
    for (Point p = 0; p < POINT_COUNT; ++p)
        if (point_box_top[p] <= row && row <= point_box_bottom[p] && point_box_left[p] <= col &&
            col <= point_box_right[p])
            return p;
    return NO_POINT;
}
