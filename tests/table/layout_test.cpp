// The colour sets, the table's layout in every mode, the hit boxes and the point marks.
#include "table_fixture.h"

#include "gfx/gfx.h"
#include "table/colours.h"
#include "table/layout.h"
#include "table/marks.h"
#include "table/sprites.h"

namespace {

class TableLayoutTest : public TableTest {};

TEST_F(TableLayoutTest, ColourSetFollowsModeAndInverseFlag) {
    struct Case {
        const char* adapters;
        VideoMode mode;
        int16_t inverse;
        int16_t board_fill, point_mark, human_fill, background;
    } cases[] = {
        {"vga", 16, 0, 2, 14, 4, 8},
        {"vga", 18, 0, 2, 14, 4, 8},
        {"cga", 6, 0, 0, 1, 1, 0},
        {"cga", 6, 1, 1, 0, 0, 1},
        {"hercules", 0, 0, 0, 1, 1, 0},
        // The flag alone, outside the two-colour mode, changes nothing.
        {"hercules", 0, 1, 0, 1, 1, 0},
    };
    for (const Case& c : cases) {
        start(c.adapters, c.mode, c.inverse);
        EXPECT_EQ(colour_scheme.board_fill, c.board_fill) << c.mode << " " << c.inverse;
        EXPECT_EQ(colour_scheme.point_mark, c.point_mark) << c.mode << " " << c.inverse;
        EXPECT_EQ(colour_scheme.human_piece_fill, c.human_fill) << c.mode << " " << c.inverse;
        EXPECT_EQ(colour_scheme.background, c.background) << c.mode << " " << c.inverse;
    }
}

TEST_F(TableLayoutTest, InverseSetIsTheDefaultSetInverted) {
    start("cga", 6, 0);
    ColourScheme plain = colour_scheme;
    start("cga", 6, 1);
    const int16_t* a = &plain.board_fill;
    const int16_t* b = &colour_scheme.board_fill;
    for (size_t i = 0; i < sizeof(ColourScheme) / sizeof(int16_t); ++i)
        EXPECT_EQ(b[i], 1 - a[i]) << "role " << i;
}

TEST_F(TableLayoutTest, SixteenColourModesGreyTheBorder) {
    for (VideoMode mode : {VideoMode{16}, VideoMode{18}}) {
        start("vga", mode);
        PcPicture p;
        video_picture(p, false);
        EXPECT_EQ(p.border, 0x555555u) << mode;
    }
    start("cga", 6);
    PcPicture p;
    video_picture(p, false);
    EXPECT_EQ(p.border, 0u);
}

struct LayoutCase {
    const char* adapters;
    VideoMode mode;
    int16_t half;
    int16_t col_unit, row_unit, board_width, board_height;
    int16_t centre_row0, centre_col0, box_top0, box_bottom0, box_left0, box_right0;
    int16_t cell_height, cell_width, panel_top, panel_bottom, panel_left, panel_right;
    int16_t button_left, button_right, edges[4];
};

const LayoutCase layouts[] = {
    {"vga", 16, 0,  32, 25, 448, 350, 25,  32,  3,   46,
     4,     59, 16, 8,  79, 271, 448, 640, 488, 600, {167, 199, 231, 263}},
    {"cga", 6,  0,  32, 14, 448, 196, 14,  32,  2,   25,
     4,     59, 10, 8,  40, 160, 448, 640, 488, 600, {95, 115, 135, 155}},
    {"hercules", 0,  0,  36, 24, 504, 336, 24,  36,  3,   44,
     4,          67, 17, 9,  72, 276, 504, 720, 549, 675, {166, 200, 234, 268}},
    // The instructions' small board: the grid is centred in the wider space beside it.
    {"vga", 16, 1,  16, 12, 224, 168, 12,  16,  2,   21,
     2,     29, 23, 9,  37, 313, 324, 540, 369, 495, {164, 210, 256, 302}},
};

TEST_F(TableLayoutTest, WorkedLayoutInEveryMode) {
    for (const LayoutCase& c : layouts) {
        SCOPED_TRACE(::testing::Message() << "mode " << c.mode << " half " << c.half);
        start(c.adapters, c.mode);
        table_setup(c.half);
        EXPECT_EQ(col_unit, c.col_unit);
        EXPECT_EQ(row_unit, c.row_unit);
        EXPECT_EQ(board_width, c.board_width);
        EXPECT_EQ(board_height, c.board_height);
        EXPECT_EQ(point_centre_row[0], c.centre_row0);
        EXPECT_EQ(point_centre_col[0], c.centre_col0);
        EXPECT_EQ(point_box_top[0], c.box_top0);
        EXPECT_EQ(point_box_bottom[0], c.box_bottom0);
        EXPECT_EQ(point_box_left[0], c.box_left0);
        EXPECT_EQ(point_box_right[0], c.box_right0);
        EXPECT_EQ(cell_height, c.cell_height);
        EXPECT_EQ(cell_width, c.cell_width);
        EXPECT_EQ(panel_height, 12 * c.cell_height);
        EXPECT_EQ(panel_width, 24 * c.cell_width);
        EXPECT_EQ(panel_top, c.panel_top);
        EXPECT_EQ(panel_bottom, c.panel_bottom);
        EXPECT_EQ(panel_left, c.panel_left);
        EXPECT_EQ(panel_right, c.panel_right);
        for (int16_t i = 0; i < 25; ++i)
            EXPECT_EQ(panel_row_top[i], c.panel_top + i * c.cell_height);
        EXPECT_EQ(button_left, c.button_left);
        EXPECT_EQ(button_right, c.button_right);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(button_edge_row[i], c.edges[i]) << i;
        // Empty dirty range, no marker, and the stores' margin above and below the panel.
        EXPECT_GT(panel_dirty_top, panel_dirty_bottom);
        EXPECT_EQ(marker_point, NO_POINT);
        EXPECT_GE(2 * panel_top, 5 * piece_height);
        EXPECT_GE(2 * (screen_height - panel_bottom), 5 * piece_height);
        // The neighbours are ready for the first game.
        EXPECT_EQ(neighbours[DIR_DOWN][0], 9);
    }
}

TEST_F(TableLayoutTest, HitBoxesEndOnTheirLastRowAndColumn) {
    for (const ModeCase& m : table_modes) {
        SCOPED_TRACE(::testing::Message() << "mode " << m.mode);
        start(m.adapters, m.mode);
        table_setup(0);
        int16_t hc = static_cast<int16_t>(col_unit * 9 / 10);
        int16_t hr = static_cast<int16_t>(row_unit * 9 / 10);
        for (Point p = 0; p < POINT_COUNT; ++p) {
            int16_t r = point_centre_row[p], c = point_centre_col[p];
            EXPECT_EQ(point_at(r, c), p);
            EXPECT_EQ(point_at(static_cast<int16_t>(r + hr - 1), static_cast<int16_t>(c + hc - 1)),
                      p);
            EXPECT_EQ(point_at(static_cast<int16_t>(r - hr), static_cast<int16_t>(c - hc)), p);
            EXPECT_EQ(point_at(static_cast<int16_t>(r + hr), c), NO_POINT);
            EXPECT_EQ(point_at(r, static_cast<int16_t>(c + hc)), NO_POINT);
            EXPECT_EQ(point_at(static_cast<int16_t>(r - hr - 1), c), NO_POINT);
            EXPECT_EQ(point_at(r, static_cast<int16_t>(c - hc - 1)), NO_POINT);
        }
        // Between points and in the panel.
        EXPECT_EQ(point_at(point_centre_row[0], static_cast<int16_t>(2 * col_unit)), NO_POINT);
        EXPECT_EQ(point_at(panel_row_top[5], static_cast<int16_t>(panel_left + 10)), NO_POINT);
    }
}

TEST_F(TableLayoutTest, MarkShowsInMarkColourAndKeepsItsCorners) {
    struct Case {
        const char* adapters;
        VideoMode mode;
        int16_t inverse;
    } cases[] = {{"vga", 16, 0}, {"cga", 6, 0}, {"cga", 6, 1}, {"hercules", 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "mode " << c.mode << " inverse " << c.inverse);
        start(c.adapters, c.mode, c.inverse);
        table_setup(0);
        std::vector<uint32_t> before = picture();
        mark_point(0);
        // The top edge over the board's fill, away from the lines.
        EXPECT_EQ(gfx_get_pixel(point_box_top[0], static_cast<int16_t>(point_box_left[0] + 3)),
                  colour_scheme.point_mark);
        EXPECT_EQ(gfx_get_pixel(point_box_top[0], point_box_left[0]), colour_scheme.board_fill);
        EXPECT_EQ(gfx_get_pixel(point_box_bottom[0], point_box_right[0]), colour_scheme.board_fill);
        EXPECT_EQ(gfx_get_pixel(point_box_top[0], point_box_right[0]), colour_scheme.board_fill);
        EXPECT_EQ(gfx_get_pixel(point_box_bottom[0], point_box_left[0]), colour_scheme.board_fill);
        EXPECT_NE(picture(), before);
        mark_point(0);
        EXPECT_EQ(picture(), before);
        // Over lines, holes and pieces alike.
        table_add_piece(SIDE_HUMAN, 4);
        before = picture();
        mark_line(11);
        mark_line(11);
        EXPECT_EQ(picture(), before);
    }
}

TEST_F(TableLayoutTest, MarkerMovesAndClearsOnce) {
    start("vga", 16);
    table_setup(0);
    std::vector<uint32_t> empty = picture();
    mark_clear_marker();
    EXPECT_EQ(picture(), empty);
    mark_set_marker(5);
    EXPECT_EQ(marker_point, 5);
    std::vector<uint32_t> on5 = picture();
    mark_set_marker(5);
    EXPECT_EQ(picture(), on5);
    mark_set_marker(13);
    EXPECT_EQ(marker_point, 13);
    mark_point(13);
    EXPECT_EQ(picture(), empty); // the frame on 5 went with the move
    mark_point(13);
    // A mill's mark over the marker cancels it on the screen.
    mark_line(14);
    mark_point(5);
    mark_point(20);
    EXPECT_EQ(picture(), empty);
    mark_point(5);
    mark_point(20);
    mark_line(14);
    mark_clear_marker();
    EXPECT_EQ(marker_point, NO_POINT);
    EXPECT_EQ(picture(), empty);
}

} // namespace
