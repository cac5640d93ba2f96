// The message panel: wrapping, centring, the dirty range, the wait and the big lines.
#include "table_fixture.h"

#include "gfx/gfx.h"
#include "table/layout.h"
#include "table/panel.h"

#include <string>
#include <vector>

namespace {

std::vector<std::string> wrapped(const char* message) {
    PanelLines lines;
    panel_wrap(message, lines);
    std::vector<std::string> out(lines, lines + 12);
    while (!out.empty() && out.back().empty())
        out.pop_back();
    return out;
}

using Lines = std::vector<std::string>;

TEST(TablePanelWrapTest, BreaksAtBlanks) {
    struct Case {
        const char* message;
        Lines lines;
    } cases[] = {
        {"You cannot take that piece because it is part of a row of three.",
         {"You cannot take that", "piece because it is", "part of a row of three."}},
        {"You have made a row and can remove one of my pieces.//Click on the piece to remove",
         {"You have made a row and", "can remove one of my", "pieces.", "", "Click on the piece to",
          "remove"}},
        // A blank at the 24th column is the break itself.
        {"abcdefghijklmnopqrstuvw xyz", {"abcdefghijklmnopqrstuvw", "xyz"}},
        // A run of blanks at the break: the last is dropped, the others trail the line.
        {"abcdefghij klmnopqrs    uvw", {"abcdefghij klmnopqrs   ", "uvw"}},
        {"abcdefghij  klmnopqrstuvw", {"abcdefghij ", "klmnopqrstuvw"}},
        // Exactly 24 characters are broken even at the end of the message.
        {"a line of exactly 24 chs", {"a line of exactly 24", "chs"}},
        {"R - Resign      /D - offer a Draw", {"R - Resign      ", "D - offer a Draw"}},
        {"", {}},
        {"///", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(wrapped(c.message), c.lines) << c.message;
}

TEST(TablePanelWrapTest, OverlongTextsStayInsideTheLines) {
    // No text of the game does this; the wrap still keeps to its 12 lines of 23 characters.
    EXPECT_EQ(wrapped("abcdefghijklmnopqrstuvwxyz"), (Lines{"abcdefghijklmnopqrstuvw", "xyz"}));
    Lines twelve = wrapped("1/2/3/4/5/6/7/8/9/10/11/12/13/14");
    ASSERT_EQ(twelve.size(), 12u);
    EXPECT_EQ(twelve[11], "12");
}

class TablePanelTest : public TableTest {
  protected:
    void SetUp() override {
        start("vga", 16);
        table_setup(0);
    }
    // The leftmost column of the panel row with a pixel in the text colour, or -1.
    static int16_t first_ink(int16_t row) {
        for (int16_t r = panel_row_top[row]; r < panel_row_top[row + 1]; ++r)
            for (int16_t c = static_cast<int16_t>(board_width + 1); c < screen_width; ++c)
                if (gfx_get_pixel(r, c) == colour_scheme.panel_text) return c;
        return -1;
    }
};

TEST_F(TablePanelTest, LinesAreCentredWithTheirBlanks) {
    panel_show_line(2, "X");
    panel_show_line(3, "  X");
    panel_show_line(4, "X  ");
    int16_t x = first_ink(2);
    ASSERT_GE(x, 540);
    ASSERT_LT(x, 548);
    EXPECT_EQ(first_ink(3), x + 8);
    EXPECT_EQ(first_ink(4), x - 8);
    EXPECT_EQ(panel_dirty_top, panel_row_top[2]);
    EXPECT_EQ(panel_dirty_bottom, panel_row_top[5] - 1);
}

TEST_F(TablePanelTest, ClearRepaintsDownToTheLowestRowEverDrawn) {
    std::vector<uint32_t> empty = picture();
    panel_clear();
    EXPECT_EQ(picture(), empty);
    EXPECT_GT(panel_dirty_top, panel_dirty_bottom);

    panel_show_line(11, "bottom");
    panel_clear();
    EXPECT_EQ(picture(), empty);
    EXPECT_EQ(panel_dirty_bottom, 270);
    EXPECT_EQ(panel_dirty_top, 271);

    panel_show_line(0, "top");
    // Something in row 6 that the panel did not draw is still wiped: the range kept its bottom.
    gfx_fill_rect(panel_row_top[6], 500, panel_row_top[6], 520, 15, OP_REPLACE);
    panel_clear();
    EXPECT_EQ(picture(), empty);
    EXPECT_EQ(panel_dirty_top, 271);
    EXPECT_EQ(panel_dirty_bottom, 270);
}

TEST_F(TablePanelTest, EmptyMessagesOnlyClear) {
    std::vector<uint32_t> empty = picture();
    panel_show("Something to see");
    EXPECT_NE(picture(), empty);
    panel_show("///");
    EXPECT_EQ(picture(), empty);
    EXPECT_GT(panel_dirty_top, panel_dirty_bottom);
    panel_show("Again");
    panel_announce(nullptr, "", nullptr);
    EXPECT_EQ(picture(), empty);
    EXPECT_GT(panel_dirty_top, panel_dirty_bottom);
}

TEST_F(TablePanelTest, BigBlankMarksItsBandAndDrawsNothing) {
    std::vector<uint32_t> empty = picture();
    panel_announce(nullptr, " ", nullptr);
    EXPECT_EQ(picture(), empty);
    EXPECT_EQ(panel_dirty_top, panel_row_top[3]);
    EXPECT_EQ(panel_dirty_bottom, panel_row_top[3] + 48);
}

TEST_F(TablePanelTest, AnnouncementStaysRightOfTheBoard) {
    std::vector<uint32_t> empty = picture();
    panel_announce("I win", "Well played", "Again?");
    std::vector<uint32_t> shown = picture();
    EXPECT_NE(shown, empty);
    for (int16_t r = 0; r < screen_height; ++r)
        for (int16_t c = 0; c <= board_width; ++c) {
            size_t i = static_cast<size_t>(r) * screen_width + c;
            ASSERT_EQ(shown[i], empty[i]) << r << " " << c;
        }
    panel_clear();
    EXPECT_EQ(picture(), empty);
}

TEST_F(TablePanelTest, ShowAndWaitPromptsWaitsAndClears) {
    std::vector<uint32_t> empty = picture();
    std::vector<uint32_t> waiting;
    int polls = 0;
    host.on_poll = [&](PcPoll what) {
        if (what == POLL_KEY_PEEK && ++polls == 5) {
            waiting = picture();
            pc_key_press(0x1C0D);
        }
    };
    panel_show_and_wait("Your move.");
    host.on_poll = nullptr;
    EXPECT_STREQ(panel_wait_text, "Your move.///- press left button -");
    EXPECT_EQ(panel_lines[3], std::string("- press left button -"));
    EXPECT_NE(waiting, empty);
    EXPECT_EQ(picture(), empty);

    mouse_present = 0;
    polls = 0;
    host.on_poll = [&](PcPoll what) {
        if (what == POLL_KEY_PEEK && ++polls == 5) pc_key_press(0x1C0D);
    };
    panel_show_and_wait("Your move.");
    host.on_poll = nullptr;
    EXPECT_STREQ(panel_wait_text, "Your move.///- - - press a key - - -");
    EXPECT_EQ(picture(), empty);
}

} // namespace
