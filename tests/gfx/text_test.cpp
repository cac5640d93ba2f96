// Bitmap and stroke text in the 16-colour mode: which pixels each call changes, where strings
// and screen lines put their characters, and the stroke nib.
#include "gfx/font.h"
#include "gfx/text.h"
#include "gfx_screen_fixture.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

class TextTest : public ScreenTest {
  protected:
    // The glyph's ink set in the expected planes at (row, col).
    static void expect_glyph(Planes& expected, const uint8_t* glyph, int rows, int row, int col,
                             int colour) {
        for (int r = 0; r < rows; r++)
            for (int c = 0; c < 8; c++)
                if ((glyph[r] << c) & 0x80) expected.set(row + r, col + c, colour);
    }
    // The bounding box of the pixels in the colour: top, left, bottom, right.
    static std::vector<int> ink_box(int colour) {
        int top = HEIGHT, left = WIDTH, bottom = -1, right = -1;
        for (int r = 0; r < HEIGHT; r++)
            for (int c = 0; c < WIDTH; c++)
                if (pixel(r, c) == colour) {
                    top = std::min(top, r), bottom = std::max(bottom, r);
                    left = std::min(left, c), right = std::max(right, c);
                }
        return {top, left, bottom, right};
    }
    static int count(int colour) {
        int n = 0;
        for (int r = 0; r < HEIGHT; r++)
            for (int c = 0; c < WIDTH; c++)
                n += pixel(r, c) == colour;
        return n;
    }
};

TEST_F(TextTest, CapitalAInTheTallFontChangesItsThirtyFiveInkPixels) {
    for (int16_t op : {OP_REPLACE, OP_XOR}) {
        fill_screen(1);
        gfx_glyph_8x14(50, 83, 14, op, 'A');
        EXPECT_EQ(count(14), 35);
        EXPECT_EQ(ink_box(14), (std::vector<int>{52, 83, 60, 89}));
        Planes expected = snapshot();
        fill_screen(1);
        expect_glyph(expected, font_8x14 + 'A' * 14, 14, 50, 83, 14);
        gfx_glyph_8x14(50, 83, 14, op, 'A');
        expect_screen(expected);
        expect_registers_at_rest();
    }
}

TEST_F(TextTest, StringsAndScreenLinesPlaceTheirCharacters) {
    fill_random(4);
    Planes expected = snapshot();
    gfx_string_8x8(100, 0, 12, OP_REPLACE, "abc");
    for (int i = 0; i < 3; i++)
        expect_glyph(expected, font_8x8 + ('a' + i) * 8, 8, 100, 8 * i, 12);
    gfx_string_8x14(120, 3, 13, OP_REPLACE, "xy");
    expect_glyph(expected, font_8x14 + 'x' * 14, 14, 120, 3, 13);
    expect_glyph(expected, font_8x14 + 'y' * 14, 14, 120, 11, 13);
    // One screen line is 350 / 25 = 14 rows, one character 640 / 80 = 8 columns.
    gfx_text_lines(0, 0, 10, OP_REPLACE, "ab/c");
    expect_glyph(expected, font_8x14 + 'a' * 14, 14, 0, 0, 10);
    expect_glyph(expected, font_8x14 + 'b' * 14, 14, 0, 8, 10);
    expect_glyph(expected, font_8x14 + 'c' * 14, 14, 14, 0, 10);
    expect_screen(expected);
}

TEST_F(TextTest, ScaledGlyphDrawsEachPixelAsABlock) {
    fill_screen(0);
    gfx_glyph_scaled(10, 20, 2, 3, 7, OP_REPLACE, 'A');
    const uint8_t* glyph = font_8x8 + 'A' * 8;
    for (int r = 0; r < 20; r++)
        for (int c = 0; c < 30; c++)
            ASSERT_EQ(pixel(10 + r, 20 + c), r < 16 && ((glyph[r / 2] << (c / 3)) & 0x80) ? 7 : 0)
                << r << ", " << c;
    fill_screen(0);
    gfx_glyph_scaled(10, 20, 0, 3, 7, OP_REPLACE, 'A');
    EXPECT_EQ(count(0), WIDTH * HEIGHT);
}

TEST(TextColourise, ColourOneSetsTheInkAndColourZeroClearsIt) {
    const uint8_t glyph[] = {0x81, 0x3C};
    uint8_t block[] = {0x0F, 0x0F};
    gfx_glyph_colourise(block, glyph, 2, 1, 1);
    EXPECT_EQ(block[0], 0x8F);
    EXPECT_EQ(block[1], 0x3F);
    gfx_glyph_colourise(block, glyph, 2, 1, 0);
    EXPECT_EQ(block[0], 0x0E);
    EXPECT_EQ(block[1], 0x03);
}

TEST_F(TextTest, StrokeCapitalIIsItsStemAndSerifs) {
    fill_screen(0);
    nib_rows = nib_cols = 0;
    gfx_stroke_glyph(100, 50, 40, 40, 9, OP_REPLACE, 'I');
    for (int r = 60; r <= 110; r++)
        for (int c = 40; c <= 70; c++) {
            bool stem = r >= 69 && r <= 100 && c >= 57 && c <= 59;
            bool serif = (r == 69 || r == 100) && c >= 53 && c <= 63;
            ASSERT_EQ(pixel(r, c), stem || serif ? 9 : 0) << r << ", " << c;
        }
}

TEST_F(TextTest, StrokeTextFillsItsWidth) {
    for (const char* text : {"You win!", "A draw!", "Nine Men's Morris"}) {
        for (int16_t width : {120, 300, 600}) {
            SCOPED_TRACE(testing::Message() << text << " in " << width);
            fill_screen(0);
            gfx_stroke_text(100, 20, 40, width, 15, OP_REPLACE, text);
            std::vector<int> box = ink_box(15);
            EXPECT_GE(box[1], 20);
            EXPECT_LE(box[3], 20 + width - 1 + nib_cols);
            // Short of the width by at most a pixel per character and the last glyph's bearing.
            EXPECT_GE(box[3], 20 + width - 1 - int(std::strlen(text)) - width / 20);
            EXPECT_EQ(box[2], 100);
        }
    }
}

TEST_F(TextTest, StrokeTextOfABlankOrNothingDrawsNothing) {
    fill_random(8);
    Planes before = snapshot();
    gfx_stroke_text(100, 20, 40, 200, 15, OP_REPLACE, " ");
    gfx_stroke_text(100, 20, 40, 200, 15, OP_REPLACE, "");
    expect_screen(before);
}

TEST_F(TextTest, NibGrowsWithTheTextAndThickensTheStrokes) {
    gfx_stroke_text(100, 0, 32, 10, 15, OP_REPLACE, "I");
    EXPECT_EQ(nib_rows, 1);
    EXPECT_EQ(nib_cols, 0);
    gfx_stroke_text(100, 0, 70, 600, 15, OP_REPLACE, "You win!");
    EXPECT_EQ(nib_rows, 2);
    int total = 0;
    for (const char* c = "You win!"; *c; c++)
        total += stroke_advance[int(*c)];
    EXPECT_EQ(nib_cols, 600 * 40 / total / 32);

    nib_rows = 1, nib_cols = 0;
    fill_screen(0);
    gfx_stroke_line(50, 10, 50, 20, 15, OP_REPLACE);
    EXPECT_EQ(ink_box(15), (std::vector<int>{49, 10, 50, 20}));
    EXPECT_EQ(count(15), 2 * 11);
    fill_screen(0);
    gfx_stroke_line(50, 10, 40, 10, 15, OP_REPLACE);
    EXPECT_EQ(ink_box(15), (std::vector<int>{39, 10, 50, 10}));
    EXPECT_EQ(count(15), 12);

    nib_rows = 2, nib_cols = 3;
    fill_screen(0);
    gfx_stroke_line(50, 10, 50, 10, 15, OP_REPLACE);
    EXPECT_EQ(ink_box(15), (std::vector<int>{48, 10, 50, 13}));
    EXPECT_EQ(count(15), 3 * 4);
}

struct Slant {
    const char* what;
    int16_t row0, col0, row1, col1;
};

TEST_F(TextTest, SlantedStrokesSweepTheNibFromEndToEnd) {
    const Slant slants[] = {
        {"down and right", 40, 10, 60, 30},
        {"up and right", 60, 10, 40, 18},
        {"down and left", 40, 30, 60, 10},
        {"steep down and left", 40, 30, 70, 25},
    };
    for (const Slant& s : slants) {
        SCOPED_TRACE(s.what);
        nib_rows = 2, nib_cols = 3;
        fill_screen(0);
        gfx_stroke_line(s.row0, s.col0, s.row1, s.col1, 15, OP_REPLACE);
        // Both end nibs whole, nothing outside the box of the two.
        for (auto [r, c] : {std::pair{s.row0, s.col0}, {s.row1, s.col1}})
            for (int dr = 0; dr <= 2; dr++)
                for (int dc = 0; dc <= 3; dc++)
                    EXPECT_EQ(pixel(r - dr, c + dc), 15) << r - dr << ", " << c + dc;
        EXPECT_EQ(ink_box(15),
                  (std::vector<int>{std::min(s.row0, s.row1) - 2, std::min(s.col0, s.col1),
                                    std::max(s.row0, s.row1), std::max(s.col0, s.col1) + 3}));
        // Every row of the stroke is one unbroken run at least as wide as the nib.
        for (int r = std::min(s.row0, s.row1) - 2; r <= std::max(s.row0, s.row1); r++) {
            std::string row;
            for (int c = 0; c < 40; c++)
                row += pixel(r, c) ? '#' : '.';
            size_t first = row.find('#'), last = row.rfind('#');
            ASSERT_NE(first, std::string::npos) << r;
            EXPECT_EQ(row.substr(first, last - first + 1), std::string(last - first + 1, '#'))
                << r << ": " << row;
            EXPECT_GE(last - first + 1, 4u) << r << ": " << row;
        }
    }
}

} // namespace
