// The planar driver on the emulated adapter: exactly the pixels each call addresses change, in
// every bit position, and the registers are back at rest afterwards.
#include "gfx/image.h"
#include "gfx/planar/planar.h"
#include "gfx_screen_fixture.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

using PlanarTest = ScreenTest;

int combine(int screen, int colour, int op) {
    switch (op & 3) {
    case 1:
        return screen & colour;
    case 2:
        return screen | colour;
    case 3:
        return screen ^ colour;
    default:
        return colour;
    }
}

TEST_F(PlanarTest, PixelWritesAndReadsEveryColourAndOp) {
    fill_random(1);
    for (int op = 0; op < 4; op++) {
        for (int col = 100; col < 116; col++) {
            int colour = (col * 7 + op) & 15;
            Planes expected = snapshot();
            int row = 10 + op;
            expected.set(row, col, combine(pixel(row, col), colour, op));
            gfx_plot(int16_t(row), int16_t(col), int16_t(colour), int16_t(op));
            expect_registers_at_rest();
            expect_screen(expected);
            EXPECT_EQ(gfx_get_pixel(int16_t(row), int16_t(col)), expected.get(row, col));
            expect_registers_at_rest();
        }
    }
}

struct FillCase {
    int16_t row0, col0, row1, col1;
};

TEST_F(PlanarTest, FillCoversTheRectangleWithCornersInEitherOrder) {
    const FillCase cases[] = {
        {5, 3, 5, 3},       // one pixel
        {5, 9, 7, 14},      // inside one byte
        {0, 8, 3, 23},      // whole bytes
        {2, 3, 4, 20},      // partial, whole, partial
        {2, 7, 2, 8},       // two pixels astride a byte boundary
        {10, 16, 12, 18},   // aligned start, partial end
        {349, 0, 300, 639}, // reversed, the full width
        {40, 77, 20, 61},   // reversed both ways
    };
    for (const FillCase& c : cases) {
        for (int op = 0; op < 4; op++) {
            SCOPED_TRACE(testing::Message() << c.row0 << "," << c.col0 << " to " << c.row1 << ","
                                            << c.col1 << " op " << op);
            fill_random(uint32_t(c.row0 * 1000 + c.col0 + op));
            Planes expected = snapshot();
            for (int r = std::min(c.row0, c.row1); r <= std::max(c.row0, c.row1); r++)
                for (int col = std::min(c.col0, c.col1); col <= std::max(c.col0, c.col1); col++)
                    expected.set(r, col, combine(pixel(r, col), 0xA, op));
            gfx_fill_rect(c.row0, c.col0, c.row1, c.col1, 0xA, int16_t(op));
            expect_registers_at_rest();
            expect_screen(expected);
        }
    }
}

struct LineCase {
    const char* what;
    int16_t row0, col0, row1, col1;
    std::vector<std::pair<int, int>> pixels;
};

TEST_F(PlanarTest, LinesDrawTheirBresenhamPixelsInBothDirections) {
    const LineCase cases[] = {
        {"a point", 7, 13, 7, 13, {{7, 13}}},
        {"vertical", 3, 9, 6, 9, {{3, 9}, {4, 9}, {5, 9}, {6, 9}}},
        {"horizontal astride bytes", 2, 6, 2, 10, {{2, 6}, {2, 7}, {2, 8}, {2, 9}, {2, 10}}},
        {"shallow down", 0, 0, 1, 4, {{0, 0}, {0, 1}, {1, 2}, {1, 3}, {1, 4}}},
        {"shallow up", 1, 0, 0, 4, {{1, 0}, {1, 1}, {0, 2}, {0, 3}, {0, 4}}},
        {"steep", 0, 0, 4, 1, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 1}}},
        // Drawn from its left end, so the middle pixel leans to the upper end.
        {"steep left", 0, 17, 4, 16, {{0, 17}, {1, 17}, {2, 17}, {3, 16}, {4, 16}}},
        {"45 degrees", 20, 5, 24, 9, {{20, 5}, {21, 6}, {22, 7}, {23, 8}, {24, 9}}},
        {"45 degrees up", 24, 30, 20, 34, {{24, 30}, {23, 31}, {22, 32}, {21, 33}, {20, 34}}},
        // A row of pixels gathered across the byte boundary, the row changing after column 8.
        {"shallow astride bytes",
         10,
         5,
         11,
         12,
         {{10, 5}, {10, 6}, {10, 7}, {10, 8}, {11, 9}, {11, 10}, {11, 11}, {11, 12}}},
        {"steep astride bytes", 30, 7, 33, 8, {{30, 7}, {31, 7}, {32, 8}, {33, 8}}},
    };
    for (const LineCase& c : cases) {
        for (bool reversed : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.what << (reversed ? " reversed" : ""));
            fill_random(7);
            Planes expected = snapshot();
            for (auto [r, col] : c.pixels)
                expected.set(r, col, pixel(r, col) ^ 9);
            if (reversed)
                gfx_line(c.row1, c.col1, c.row0, c.col0, 9, OP_XOR);
            else
                gfx_line(c.row0, c.col0, c.row1, c.col1, 9, OP_XOR);
            expect_registers_at_rest();
            expect_screen(expected);
        }
    }
}

TEST_F(PlanarTest, LongLinesReachTheirEnds) {
    const FillCase ends[] = {{0, 0, 349, 639}, {349, 0, 0, 639}, {0, 639, 349, 0}, {5, 0, 6, 639}};
    for (const FillCase& e : ends) {
        fill_screen(0);
        gfx_line(e.row0, e.col0, e.row1, e.col1, 15, OP_REPLACE);
        int lit = 0;
        for (int r = 0; r < HEIGHT; r++)
            for (int c = 0; c < WIDTH; c++)
                lit += pixel(r, c) == 15;
        EXPECT_EQ(lit, std::max(std::abs(e.row1 - e.row0), std::abs(e.col1 - e.col0)) + 1);
        EXPECT_EQ(pixel(e.row0, e.col0), 15);
        EXPECT_EQ(pixel(e.row1, e.col1), 15);
    }
}

// A four-plane image of random bytes, spare bits included.
std::vector<uint8_t> random_image(int height, int width, uint32_t seed) {
    std::mt19937 random(seed);
    std::vector<uint8_t> image(size_t(4 * height * row_bytes(int16_t(width))));
    for (uint8_t& byte : image)
        byte = uint8_t(random());
    return image;
}

int image_pixel(const std::vector<uint8_t>& image, int height, int width, int r, int c) {
    int bytes = row_bytes(int16_t(width)), colour = 0;
    for (int plane = 0; plane < 4; plane++)
        colour = colour << 1 |
                 ((image[size_t((plane * height + r) * bytes + c / 8)] >> (7 - c % 8)) & 1);
    return colour;
}

TEST_F(PlanarTest, ImageGetReadsTheBlockWithZeroSpareBits) {
    fill_random(3);
    for (int width : {1, 5, 8, 13, 39}) {
        for (int s = 0; s < 8; s++) {
            SCOPED_TRACE(testing::Message() << "width " << width << " at offset " << s);
            int height = 3, col = 40 + s, row = 100;
            std::vector<uint8_t> image = random_image(height, width, 0);
            gfx_get_image(int16_t(row), int16_t(col), int16_t(height), int16_t(width),
                          image.data());
            expect_registers_at_rest();
            for (int r = 0; r < height; r++)
                for (int c = 0; c < width; c++)
                    ASSERT_EQ(image_pixel(image, height, width, r, c), pixel(row + r, col + c));
            int bytes = row_bytes(int16_t(width));
            auto spare = uint8_t(0xFF >> ((width - 1) % 8 + 1));
            for (int plane_row = 0; plane_row < 4 * height; plane_row++)
                EXPECT_EQ(image[size_t(plane_row * bytes + bytes - 1)] & spare, 0);
        }
    }
}

TEST_F(PlanarTest, ImagePutReplacesTheBlockAndNothingBeside) {
    for (int width : {1, 2, 7, 8, 9, 13, 16, 39, 88}) {
        for (int s = 0; s < 8; s++) {
            SCOPED_TRACE(testing::Message() << "width " << width << " at offset " << s);
            int height = 5, col = 64 + s, row = 200;
            fill_random(uint32_t(width * 8 + s));
            std::vector<uint8_t> image = random_image(height, width, uint32_t(s));
            Planes expected = snapshot();
            for (int r = 0; r < height; r++)
                for (int c = 0; c < width; c++)
                    expected.set(row + r, col + c, image_pixel(image, height, width, r, c));
            gfx_put_image(int16_t(row), int16_t(col), int16_t(height), int16_t(width),
                          image.data());
            expect_registers_at_rest();
            expect_screen(expected);
            std::vector<uint8_t> back(image.size());
            gfx_get_image(int16_t(row), int16_t(col), int16_t(height), int16_t(width), back.data());
            for (int r = 0; r < height; r++)
                for (int c = 0; c < width; c++)
                    ASSERT_EQ(image_pixel(back, height, width, r, c),
                              image_pixel(image, height, width, r, c));
        }
    }
}

TEST_F(PlanarTest, PaintBitmapColoursTheOnesAndLeavesTheZeros) {
    for (int width : {3, 8, 13, 16}) {
        for (int s = 0; s < 8; s++) {
            for (int op = 0; op < 4; op++) {
                SCOPED_TRACE(testing::Message()
                             << "width " << width << " at offset " << s << " op " << op);
                int height = 14, col = 320 + s, row = 30, colour = (s + op) % 16;
                fill_random(uint32_t(width + s + op));
                std::mt19937 random(uint32_t(s * 4 + op));
                std::vector<uint8_t> bitmap(size_t(height * row_bytes(int16_t(width))));
                for (uint8_t& byte : bitmap)
                    byte = uint8_t(random());
                Planes expected = snapshot();
                int bytes = row_bytes(int16_t(width));
                for (int r = 0; r < height; r++)
                    for (int c = 0; c < width; c++)
                        if ((bitmap[size_t(r * bytes + c / 8)] >> (7 - c % 8)) & 1)
                            expected.set(row + r, col + c, colour);
                ega_paint_bitmap(int16_t(row), int16_t(col), int16_t(height), int16_t(width),
                                 int16_t(colour), int16_t(op), bitmap.data());
                expect_registers_at_rest();
                expect_screen(expected);
            }
        }
    }
}

TEST_F(PlanarTest, TheTallModeUsesTheSameDriver) {
    gfx_set_mode(18);
    fill_screen(0);
    gfx_fill_rect(470, 600, 479, 639, 12, OP_REPLACE);
    gfx_plot(479, 0, 3, OP_REPLACE);
    EXPECT_EQ(gfx_get_pixel(479, 639), 12);
    EXPECT_EQ(gfx_get_pixel(479, 0), 3);
    EXPECT_EQ(gfx_get_pixel(469, 639), 0);
}

} // namespace
