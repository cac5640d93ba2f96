// Menus and the button bar: the worked boxes, the highlight following the pointer, presses that
// select nothing, and no highlight left behind.
#include "table_fixture.h"

#include "gfx/gfx.h"
#include "input/pointer.h"
#include "table/layout.h"
#include "table/menu.h"
#include "table/panel.h"

#include <functional>
#include <vector>

namespace {

class TableMenuTest : public TableTest {
  protected:
    void SetUp() override {
        start("vga", 16);
        pointer_set_style(POINTER_ARROW);
        table_setup(0);
    }
    // Inside a box, away from its label: the background, or the background XOR 1 when lit.
    static bool lit(int16_t row, int16_t col) {
        int16_t p = gfx_get_pixel(row, col);
        EXPECT_TRUE(p == colour_scheme.background || p == (colour_scheme.background ^ 1)) << p;
        return p != colour_scheme.background;
    }
};

// At each read of the mouse, a check of what the previous read led to and the mouse's next state.
struct MouseStep {
    std::function<void()> check;
    int16_t row, col;
    uint8_t buttons;
};

void play(TableHost& host, const std::vector<MouseStep>& steps, size_t& done) {
    done = 0;
    host.on_poll = [&host, &steps, &done](PcPoll what) {
        if (what != POLL_MOUSE || done == steps.size()) return;
        const MouseStep& s = steps[done++];
        if (s.check) s.check();
        pc_mouse_place(s.row, s.col);
        pc_mouse_buttons(s.buttons);
        (void)host;
    };
}

TEST_F(TableMenuTest, ScoreMenuHighlightFollowsThePointer) {
    std::vector<uint32_t> empty = picture();
    const int16_t box0 = 160, box1 = 192, inside = 505;
    std::vector<MouseStep> steps = {
        // mouse_wait_release's read, with the button up
        {nullptr, 167, 544, 0},
        // the first poll: the pointer at the middle of box 0, nothing lit yet
        {[&] {
             EXPECT_EQ(pointer_row, 167);
             EXPECT_EQ(pointer_col, 544);
             EXPECT_EQ(pointer_shown, 1);
             EXPECT_FALSE(lit(box0, inside));
             // the frame: edges on rows 151, 183 and 215, sides on columns 496 and 592
             for (int16_t r : {151, 183, 215})
                 EXPECT_EQ(gfx_get_pixel(r, 520), 15) << r;
             for (int16_t c : {496, 592})
                 EXPECT_EQ(gfx_get_pixel(200, c), 15) << c;
             EXPECT_EQ(gfx_get_pixel(200, 495), colour_scheme.background);
             EXPECT_EQ(gfx_get_pixel(200, 593), colour_scheme.background);
         },
         167, 544, 0},
        {[&] { EXPECT_TRUE(lit(box0, inside)); }, 199, 544, 0},
        // one step from box 0 to box 1
        {[&] {
             EXPECT_FALSE(lit(box0, inside));
             EXPECT_TRUE(lit(box1, inside));
         },
         199, 620, 0},
        // out of the frame: no highlight, and a press there does nothing
        {[&] { EXPECT_FALSE(lit(box1, inside)); }, 199, 620, 1},
        {nullptr, 215, 544, 0},
        // on the bottom edge line: nothing lit, and the press is ignored
        {[&] {
             EXPECT_FALSE(lit(box0, inside));
             EXPECT_FALSE(lit(box1, inside));
         },
         215, 544, 1},
        {nullptr, 200, 544, 0},
        {[&] { EXPECT_TRUE(lit(box1, inside)); }, 200, 544, 1},
    };
    size_t done;
    play(host, steps, done);
    EXPECT_EQ(menu_choose(2, 5, "Play again", "Exit"), 1);
    host.on_poll = nullptr;
    EXPECT_EQ(done, steps.size());
    EXPECT_EQ(pointer_shown, 0);
    EXPECT_EQ(picture(), empty);
}

TEST_F(TableMenuTest, ThreeChoicesAndAClickAtOnce) {
    std::vector<uint32_t> empty = picture();
    std::vector<MouseStep> steps = {
        {nullptr, 167, 544, 0},
        {[] {
             // the longest label is 16 characters: boxes of 18 cells from column 472 to 616
             EXPECT_EQ(gfx_get_pixel(247, 472), 15);
             EXPECT_EQ(gfx_get_pixel(247, 616), 15);
             EXPECT_EQ(gfx_get_pixel(200, 471), colour_scheme.background);
         },
         240, 600, 1},
    };
    size_t done;
    play(host, steps, done);
    EXPECT_EQ(menu_choose(3, 5, "Give me the game", "Carry on playing", "Offer a draw"), 2);
    host.on_poll = nullptr;
    EXPECT_EQ(picture(), empty);
}

TEST_F(TableMenuTest, ButtonBarHitsAndHighlight) {
    pointer_start(300, 100);
    menu_show_buttons("Your move", "Drag a piece", "or choose:", "Resign", "Offer a draw", nullptr);
    EXPECT_EQ(button_count, 2);
    EXPECT_EQ(button_highlight, -1);
    for (int16_t r : {167, 199, 231})
        EXPECT_EQ(gfx_get_pixel(r, 500), 15) << r;
    EXPECT_EQ(gfx_get_pixel(263, 500), colour_scheme.background);
    for (int16_t c : {488, 600})
        EXPECT_EQ(gfx_get_pixel(220, c), 15) << c;
    pointer_stop();
    std::vector<uint32_t> bar = picture();
    pointer_enable();

    struct Hit {
        int16_t row, col, button;
    } hits[] = {
        {167, 488, 1}, {198, 600, 1}, {199, 544, 2}, // the line between belongs to the lower box
        {230, 544, 2}, {231, 544, 0}, {180, 487, 0}, {180, 601, 0}, {166, 544, 0},
    };
    for (const Hit& h : hits) {
        EXPECT_EQ(menu_button_at(h.row, h.col), h.button) << h.row << " " << h.col;
        EXPECT_EQ(button_highlight, h.button - 1);
        EXPECT_EQ(lit(170, 495), h.button == 1) << h.row << " " << h.col;
        EXPECT_EQ(lit(202, 495), h.button == 2) << h.row << " " << h.col;
    }
    menu_button_at(180, 544);
    menu_clear_button_highlight();
    EXPECT_EQ(button_highlight, -1);
    pointer_stop();
    EXPECT_EQ(picture(), bar);
}

TEST_F(TableMenuTest, ThreeButtonsEndHalfARowAboveTheLastRow) {
    pointer_start(300, 100);
    menu_show_buttons("Title", "", "", "One", "Two", "Three");
    EXPECT_EQ(button_count, 3);
    EXPECT_EQ(button_edge_row[3], panel_row_top[12] - 8);
    EXPECT_EQ(gfx_get_pixel(263, 500), 15);
    EXPECT_EQ(menu_button_at(262, 544), 3);
    EXPECT_EQ(menu_button_at(263, 544), 0);
    EXPECT_GE(panel_dirty_bottom, 263);
    pointer_stop();
}

} // namespace
