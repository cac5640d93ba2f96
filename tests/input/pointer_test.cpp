// The program's pointer: the styles per mode, the clamping rectangles, and showing and hiding
// that leave the screen as it was.
#include "table_fixture.h"

#include "gfx/gfx.h"
#include "input/pointer.h"
#include "pc/video.h"
#include "table/layout.h"

namespace {

// A run never changes its mode, so the arrow's buffers are sized by the mode of its first
// selection. Tests change modes in any order: the arrow is selected first in the mode with
// the most planes.
class ArrowFirstInSixteenColours : public ::testing::Environment {
  public:
    void SetUp() override {
        PcSettings s;
        s.virtual_clock = true;
        pc_power_on(s);
        gfx_set_mode(16);
        pointer_set_style(POINTER_ARROW);
        pointer_set_style(POINTER_CROSS);
    }
};

// Registered while statics are initialised, before the tests run. Google Test owns and deletes the
// object; the variable only gives the call a place at this scope.
const auto* arrow_first = ::testing::AddGlobalTestEnvironment(new ArrowFirstInSixteenColours);

class PointerTest : public TableTest {
  protected:
    void table_in(const char* adapters, VideoMode mode) {
        start(adapters, mode);
        table_setup(0);
    }
    // The mouse driver's own x, not pointer_col, so a test can tell whether a move reached the
    // driver.
    static int16_t driver_col() {
        int16_t x, y;
        mouse_read(&x, &y);
        return x;
    }
};

TEST_F(PointerTest, ArrowStaysOnThe350RowScreen) {
    table_in("vga", 16);
    pointer_set_style(POINTER_ARROW);
    EXPECT_EQ(pointer_style, POINTER_ARROW);
    EXPECT_EQ(pointer_width, 15);
    EXPECT_EQ(pointer_height, 24);
    EXPECT_EQ(pointer_colour, 15);
    EXPECT_EQ(pointer_outline_colour, 0);
    std::vector<uint32_t> before = picture();
    // Clamped so that the whole arrow fits: 350 - 1 - 24 = 325 and 640 - 1 - 15 = 624.
    pointer_start(400, 700);
    EXPECT_EQ(pointer_row, 325);
    EXPECT_EQ(pointer_col, 624);
    EXPECT_EQ(gfx_get_pixel(325, 624), 0);                        // the outline's tip
    EXPECT_EQ(gfx_get_pixel(327, 625), 15);                       // the inside
    EXPECT_EQ(gfx_get_pixel(348, 624), colour_scheme.background); // below the arrow's last row
    // The driver counts 8 to a pixel: 5119 / 8 is column 639, held at 624, while 1000 / 8 is row
    // 125 and needs no clamping.
    struct Read {
        int16_t x, y, row, col;
    } reads[] = {{5119, 2799, 325, 624}, {5, 3, 0, 0}, {5000, 1000, 125, 624}};
    for (const Read& r : reads) {
        mouse_set_position(r.x, r.y);
        int16_t row, col;
        pointer_poll(&row, &col);
        EXPECT_EQ(row, r.row) << r.x << " " << r.y;
        EXPECT_EQ(col, r.col) << r.x << " " << r.y;
        EXPECT_EQ(pointer_row, r.row);
        EXPECT_EQ(pointer_col, r.col);
    }
    pointer_stop();
    EXPECT_EQ(picture(), before);
    // Stopped, it is tracked over the whole screen.
    mouse_set_position(5119, 2799);
    // The same reading now keeps its full value, 2799 / 8 = 349 and 5119 / 8 = 639, and polling
    // does not bring the pointer back.
    int16_t row, col;
    pointer_poll(&row, &col);
    EXPECT_EQ(row, 349);
    EXPECT_EQ(col, 639);
    EXPECT_EQ(pointer_shown, 0);
    EXPECT_EQ(picture(), before);
}

// A second show that saved the ground again would save the pointer itself, and hiding would then
// leave it on the screen. Mode 6 has no arrow, so only its cross is tried.
TEST_F(PointerTest, ShowAndHideTwiceDrawOnce) {
    struct Case {
        const char* adapters;
        VideoMode mode;
        int16_t style;
    } cases[] = {{"vga", 16, POINTER_ARROW},
                 {"vga", 16, POINTER_CROSS},
                 {"cga", 6, POINTER_CROSS},
                 {"hercules", 0, POINTER_CROSS},
                 {"hercules", 0, POINTER_ARROW}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "mode " << c.mode << " style " << c.style);
        table_in(c.adapters, c.mode);
        pointer_set_style(c.style);
        std::vector<uint32_t> before = picture();
        // Over the board's lines, a hole and the panel's edge.
        for (Point p : {0, 10, 14}) {
            pointer_start(point_centre_row[p], point_centre_col[p]);
            std::vector<uint32_t> shown = picture();
            EXPECT_NE(shown, before);
            pointer_show();
            EXPECT_EQ(picture(), shown);
            pointer_hide();
            EXPECT_EQ(picture(), before);
            pointer_hide();
            EXPECT_EQ(picture(), before);
        }
        // Here the pointer is still shown when it is stopped, so pointer_stop itself has to
        // restore the picture.
        pointer_start(panel_top, static_cast<int16_t>(board_width - 3));
        pointer_stop();
        EXPECT_EQ(picture(), before);
    }
}

// The upper limits are the screen's last row and column less the cross's size: 200 - 1 - 7 = 192
// and 640 - 1 - 14 = 625 in mode 6. The lower limits are that size itself, so unlike the arrow the
// cross does not reach 0, 0.
TEST_F(PointerTest, CrossSizesAndRectanglesByMode) {
    struct Case {
        const char* adapters;
        VideoMode mode;
        int16_t width, height, max_row, max_col;
    } cases[] = {
        {"cga", 6, 14, 7, 192, 625},
        {"vga", 16, 14, 10, 339, 625},
        {"hercules", 0, 16, 10, 337, 703},
        {"vga", 18, 14, 15, 464, 625},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "mode " << c.mode);
        start(c.adapters, c.mode);
        // The mouse set-up chose the cross and left it hidden.
        EXPECT_EQ(pointer_style, POINTER_CROSS);
        EXPECT_EQ(pointer_shown, 0);
        EXPECT_EQ(pointer_width, c.width);
        EXPECT_EQ(pointer_height, c.height);
        pointer_start(0, 0);
        EXPECT_EQ(pointer_row, c.height);
        EXPECT_EQ(pointer_col, c.width);
        pointer_start(1000, 1000);
        EXPECT_EQ(pointer_row, c.max_row);
        EXPECT_EQ(pointer_col, c.max_col);
        pointer_stop();
    }
}

// Asking for the arrow in mode 6 is no error: the style stays the cross, with its width of 14.
TEST_F(PointerTest, ArrowOnlyWhereTheModeHasOne) {
    start("cga", 6);
    pointer_set_style(POINTER_ARROW);
    EXPECT_EQ(pointer_style, POINTER_CROSS);
    EXPECT_EQ(pointer_width, 14);
    EXPECT_EQ(pointer_colour, 1);
    start("hercules", 0);
    pointer_set_style(POINTER_ARROW);
    EXPECT_EQ(pointer_style, POINTER_ARROW);
    EXPECT_EQ(pointer_colour, 1);
}

// Cross and arrow differ in size, so the last comparison holds only if each change restores the
// ground under the old shape before the new one is drawn.
TEST_F(PointerTest, StyleChangeKeepsAShownPointerShown) {
    table_in("vga", 16);
    std::vector<uint32_t> before = picture();
    pointer_start(100, 100);
    pointer_set_style(POINTER_ARROW);
    EXPECT_EQ(pointer_shown, 1);
    // Two rows down and one column right of the position is inside the arrow, as 327, 625 is for
    // 325, 624.
    EXPECT_EQ(gfx_get_pixel(102, 101), 15);
    pointer_set_style(POINTER_CROSS);
    EXPECT_EQ(pointer_shown, 1);
    pointer_stop();
    EXPECT_EQ(picture(), before);
}

TEST_F(PointerTest, MoveToTheSamePlaceDoesNothing) {
    table_in("vga", 16);
    pointer_start(100, 200);
    // Puts the driver elsewhere without telling the pointer. If the 8 survives the next move, the
    // driver was left alone, and an unchanged generation means that nothing was drawn.
    mouse_set_position(8, 8);
    uint32_t generation = video_generation();
    pointer_move_to(100, 200);
    EXPECT_EQ(video_generation(), generation);
    EXPECT_EQ(driver_col(), 8);
    pointer_move_to(100, 201);
    EXPECT_EQ(driver_col(), 201 * 8);
    EXPECT_NE(video_generation(), generation);
    // No clamping here: a hidden pointer is moved where it is told.
    pointer_stop();
    // pointer_start would have held this at row 10, column 14, the cross's size in mode 16.
    pointer_move_to(3, 2);
    EXPECT_EQ(pointer_row, 3);
    EXPECT_EQ(pointer_col, 2);
}

} // namespace
