// The board picture pixel for pixel, at full size and at the instructions' half size: a box in
// the board's fill on the background, three nested squares and four connectors on the grid
// units, and a hole on each of the 24 points.
#include "table_fixture.h"

#include "gfx/gfx.h"
#include "table/layout.h"

#include <string>
#include <vector>

namespace {

// The 24 points on the 14 by 14 unit grid, row and column.
const int POINT_UNITS[24][2] = {
    {1, 1}, {1, 7}, {1, 13}, {3, 3},  {3, 7},   {3, 11}, {5, 5},  {5, 7},
    {5, 9}, {7, 1}, {7, 3},  {7, 5},  {7, 9},   {7, 11}, {7, 13}, {9, 5},
    {9, 7}, {9, 9}, {11, 3}, {11, 7}, {11, 11}, {13, 1}, {13, 7}, {13, 13},
};

// The holes as they were looked at, centred on the point: E its rim, F its inside, '.' what
// was there before.
const std::vector<std::string> HOLE_16_BY_12 = {
    ".....EEEEEEE.....", "...EEFFFFFFFEE...", "..EFFFFFFFFFFFE..", ".EFFFFFFFFFFFFFE.",
    "EFFFFFFFFFFFFFFFE", "EFFFFFFFFFFFFFFFE", "EFFFFFFFFFFFFFFFE", "EFFFFFFFFFFFFFFFE",
    "EFFFFFFFFFFFFFFFE", ".EFFFFFFFFFFFFFE.", "..EFFFFFFFFFFFE..", "...EEFFFFFFFEE...",
    ".....EEEEEEE.....",
};
const std::vector<std::string> HOLE_8_BY_6 = {
    "..EEEEE..", ".EFFFFFE.", "EFFFFFFFE", "EFFFFFFFE", "EFFFFFFFE", ".EFFFFFE.", "..EEEEE..",
};
const std::vector<std::string> HOLE_18_BY_12 = {
    "......EEEEEEE......", "....EEFFFFFFFEE....", "..EEFFFFFFFFFFFEE..", ".EFFFFFFFFFFFFFFFE.",
    ".EFFFFFFFFFFFFFFFE.", "EFFFFFFFFFFFFFFFFFE", "EFFFFFFFFFFFFFFFFFE", "EFFFFFFFFFFFFFFFFFE",
    ".EFFFFFFFFFFFFFFFE.", ".EFFFFFFFFFFFFFFFE.", "..EEFFFFFFFFFFFEE..", "....EEFFFFFFFEE....",
    "......EEEEEEE......",
};

struct BoardCase {
    const char* adapters;
    VideoMode mode;
    int16_t half;
    int width, height; // the screen
    int col_unit, row_unit;
    int background, fill, lines, hole_edge, hole_fill;
    const std::vector<std::string>* hole;
};

const BoardCase boards[] = {
    {"vga", 16, 0, 640, 350, 32, 25, 8, 2, 15, 15, 0, &HOLE_16_BY_12},
    {"vga", 16, 1, 640, 350, 16, 12, 8, 2, 15, 15, 0, &HOLE_8_BY_6},
    {"hercules", 0, 0, 720, 348, 36, 24, 0, 0, 1, 1, 0, &HOLE_18_BY_12},
};

class TableBoardTest : public TableTest {};

TEST_F(TableBoardTest, BoardPicturePixelForPixel) {
    for (const BoardCase& b : boards) {
        SCOPED_TRACE(::testing::Message() << "mode " << b.mode << " half " << b.half);
        start(b.adapters, b.mode);
        table_setup(b.half);

        std::vector<int> want(size_t(b.width) * b.height, b.background);
        auto set = [&](int row, int col, int colour) {
            want[size_t(row) * b.width + col] = colour;
        };
        const int cu = b.col_unit, ru = b.row_unit;
        for (int r = 0; r < 14 * ru; ++r)
            for (int c = 0; c < 14 * cu; ++c)
                set(r, c, b.fill);
        // Lines from (row unit, column unit) to (row unit, column unit).
        auto line = [&](int r0, int c0, int r1, int c1) {
            for (int r = r0 * ru; r <= r1 * ru; ++r)
                for (int c = c0 * cu; c <= c1 * cu; ++c)
                    set(r, c, b.lines);
        };
        for (int k : {1, 3, 5}) {
            line(k, k, k, 14 - k);
            line(14 - k, k, 14 - k, 14 - k);
            line(k, k, 14 - k, k);
            line(k, 14 - k, 14 - k, 14 - k);
        }
        line(7, 1, 7, 5);
        line(7, 9, 7, 13);
        line(1, 7, 5, 7);
        line(9, 7, 13, 7);
        const std::vector<std::string>& hole = *b.hole;
        const int half_rows = int(hole.size()) / 2, half_cols = int(hole[0].size()) / 2;
        for (const auto& p : POINT_UNITS)
            for (int i = 0; i < int(hole.size()); ++i)
                for (int j = 0; j < int(hole[i].size()); ++j)
                    if (hole[i][j] != '.')
                        set(p[0] * ru - half_rows + i, p[1] * cu - half_cols + j,
                            hole[i][j] == 'E' ? b.hole_edge : b.hole_fill);

        int wrong = 0;
        for (int r = 0; r < b.height; ++r) {
            for (int c = 0; c < b.width; ++c) {
                int got = gfx_get_pixel(int16_t(r), int16_t(c));
                if (got != want[size_t(r) * b.width + c] && wrong++ < 5)
                    ADD_FAILURE() << "pixel (" << r << ", " << c << ") is " << got << ", expected "
                                  << want[size_t(r) * b.width + c];
            }
        }
        EXPECT_EQ(wrong, 0);
    }
}

} // namespace
