// Rectangles, boxes and ellipses drawn through the planar driver: the pixels they cover, their
// exclusive-or behaviour, and the discs of both step functions.
#include "gfx/shapes.h"
#include "gfx_screen_fixture.h"

#include <vector>

namespace {

class ShapesTest : public ScreenTest {
  protected:
    // Each drawn row of the shape around (100, 100), from the top, as its pixels' colours.
    static std::vector<std::string> rows_around_centre() {
        std::vector<std::string> rows;
        for (int r = 60; r <= 140; r++) {
            std::string row;
            for (int c = 60; c <= 140; c++)
                if (int colour = pixel(r, c)) row += char('0' + colour);
            if (!row.empty()) rows.push_back(row);
        }
        return rows;
    }
};

TEST_F(ShapesTest, XorRectangleTwiceRestoresAndNeverChangesItsCorners) {
    fill_random(21);
    Planes before = snapshot();
    gfx_rect(40, 30, 45, 70, 5, OP_XOR);
    for (auto [r, c] : {std::pair{40, 30}, {40, 70}, {45, 30}, {45, 70}})
        EXPECT_EQ(pixel(r, c), before.get(r, c));
    EXPECT_EQ(pixel(40, 31), before.get(40, 31) ^ 5);
    EXPECT_EQ(pixel(44, 70), before.get(44, 70) ^ 5);
    EXPECT_EQ(pixel(41, 31), before.get(41, 31));
    gfx_rect(40, 30, 45, 70, 5, OP_XOR);
    expect_screen(before);
}

struct BoxCase {
    int16_t row0, col0, row1, col1;
    int fill_top, fill_bottom, fill_left, fill_right; // the rows and columns of fill colour
};

TEST_F(ShapesTest, BoxFramesAndFillsItsInsideEvenWhenThin) {
    const BoxCase cases[] = {
        {10, 10, 20, 30, 11, 19, 11, 29},
        {20, 30, 10, 10, 11, 19, 11, 29}, // corners reversed
        {10, 10, 11, 30, 10, 11, 11, 29}, // the fill's rows come reversed: both frame rows
        {10, 10, 10, 30, 9, 11, 11, 29},  // one row: the rows above and below it as well
    };
    for (const BoxCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.row0 << "," << c.col0 << " to " << c.row1 << "," << c.col1);
        fill_screen(0);
        gfx_box(c.row0, c.col0, c.row1, c.col1, {1, OP_REPLACE, 2, OP_REPLACE});
        for (int r = 0; r < 40; r++) {
            for (int col = 0; col < 40; col++) {
                bool fill = r >= c.fill_top && r <= c.fill_bottom && col >= c.fill_left &&
                            col <= c.fill_right;
                bool frame = r >= std::min(c.row0, c.row1) && r <= std::max(c.row0, c.row1) &&
                             col >= std::min(c.col0, c.col1) && col <= std::max(c.col0, c.col1);
                ASSERT_EQ(pixel(r, col), fill ? 2 : frame ? 1 : 0) << r << ", " << col;
            }
        }
    }
}

TEST_F(ShapesTest, ClearFillsTheWholeScreen) {
    fill_random(2);
    gfx_clear(6);
    Planes expected = snapshot();
    for (int r = 0; r < HEIGHT; r++)
        for (int c = 0; c < WIDTH; c++)
            expected.set(r, c, 6);
    expect_screen(expected);
}

struct DiscCase {
    const char* what;
    int16_t width, height;
    int16_t edge, fill; // the same colour selects the merged bands
    std::vector<std::string> rows;
};

TEST_F(ShapesTest, DiscsOfBothStepFunctions) {
    const DiscCase cases[] = {
        {"10 x 10, bands",
         10,
         10,
         3,
         3,
         {"33333", "3333333", "333333333", "33333333333", "33333333333", "33333333333",
          "33333333333", "33333333333", "333333333", "3333333", "33333"}},
        {"10 x 10, rows",
         10,
         10,
         1,
         2,
         {"11111", "1222221", "122222221", "12222222221", "12222222221", "12222222221",
          "12222222221", "12222222221", "122222221", "1222221", "11111"}},
        {"2 x 20, bands", 2, 20, 3, 3, std::vector<std::string>(17, "333")},
        {"2 x 20, rows", 2, 20, 1, 2,
         [] {
             std::vector<std::string> rows{"1"};
             rows.insert(rows.end(), 17, "121");
             rows.emplace_back("1");
             return rows;
         }()},
        {"3 x 3, bands", 3, 3, 3, 3, {"333"}},
        {"3 x 3, rows", 3, 3, 1, 2, {"111", "121", "111"}},
        {"1 x 5, bands", 1, 5, 3, 3, {}},
        {"1 x 5, rows: the centre pixel only", 1, 5, 1, 2, {"1"}},
    };
    for (const DiscCase& c : cases) {
        SCOPED_TRACE(c.what);
        fill_screen(0);
        gfx_disc({100, 100, c.width, c.height}, {c.edge, OP_REPLACE, c.fill, OP_REPLACE});
        EXPECT_EQ(rows_around_centre(), c.rows);
    }
}

TEST_F(ShapesTest, DiscsAreCentredAndSymmetric) {
    for (int16_t size : {5, 9, 24, 39, 60}) {
        SCOPED_TRACE(size);
        fill_screen(0);
        gfx_disc({100, 100, size, int16_t(size - 2)}, {4, OP_REPLACE, 4, OP_REPLACE});
        int radius = size >> 1;
        EXPECT_EQ(pixel(100, 100 - radius), 4);
        EXPECT_EQ(pixel(100, 100 + radius), 4);
        EXPECT_EQ(pixel(100, 100 - radius - 1), 0);
        for (int r = 60; r <= 140; r++)
            for (int d = 0; d <= 40; d++) {
                ASSERT_EQ(pixel(r, 100 - d), pixel(r, 100 + d)) << r << ", " << d;
                ASSERT_EQ(pixel(r, 100 - d), pixel(200 - r, 100 - d)) << r << ", " << d;
            }
    }
}

TEST_F(ShapesTest, EllipseOutlines) {
    fill_screen(0);
    gfx_ellipse({100, 100, 7, 1}, 5, OP_REPLACE);
    EXPECT_EQ(rows_around_centre(), std::vector<std::string>{"5555555"});
    fill_screen(0);
    gfx_ellipse({100, 100, 10, 10}, 5, OP_REPLACE);
    EXPECT_EQ(rows_around_centre(), (std::vector<std::string>{"55555", "55", "55", "55", "55", "55",
                                                              "55", "55", "55", "55", "55555"}));
    // Large radii need the 32-bit arithmetic: the ends of both axes are reached.
    fill_screen(0);
    gfx_ellipse({175, 320, 600, 340}, 5, OP_REPLACE);
    for (auto [r, c] : {std::pair{175, 20}, {175, 620}, {5, 320}, {345, 320}})
        EXPECT_EQ(pixel(r, c), 5) << r << ", " << c;
}

} // namespace
