// The CGA drivers on the interleaved memory at B800h: every call changes exactly the pixels it
// addresses, in the places the layout puts them.
#include "gfx/gfx.h"
#include "pc/machine.h"
#include "pc/pc.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <set>
#include <utility>
#include <vector>

namespace {

constexpr uint16_t CGA_SEGMENT = 0xB800;
constexpr int16_t OP_OR = 1, OP_AND = 2;

// Pixel (row, col) read straight from video memory: even rows from 0000h, odd rows from 2000h.
int16_t cga_pixel(int16_t row, int16_t col, int16_t bits) {
    const int16_t per_byte = static_cast<int16_t>(8 / bits);
    const uint16_t offset =
        static_cast<uint16_t>((row % 2) * 0x2000 + (row / 2) * 80 + col / per_byte);
    const int16_t shift = static_cast<int16_t>(bits * (per_byte - 1 - col % per_byte));
    return static_cast<int16_t>(pc_peek(CGA_SEGMENT, offset) >> shift & ((1 << bits) - 1));
}

// What a call should leave at a pixel, given what was there.
using Expect = std::function<int16_t(int16_t row, int16_t col, int16_t old)>;

struct DrawCase {
    const char* name;
    std::function<void()> draw;
    Expect expect;
};

Expect inside(int16_t row0, int16_t col0, int16_t row1, int16_t col1,
              std::function<int16_t(int16_t)> change) {
    return [=](int16_t row, int16_t col, int16_t old) {
        const bool in = row >= row0 && row <= row1 && col >= col0 && col <= col1;
        return in ? change(old) : old;
    };
}

// The points are given relative to (row0, col0).
Expect at_points(int16_t row0, int16_t col0, std::set<std::pair<int16_t, int16_t>> points,
                 std::function<int16_t(int16_t)> change) {
    return [=](int16_t row, int16_t col, int16_t old) {
        const bool on =
            points.count({static_cast<int16_t>(row - row0), static_cast<int16_t>(col - col0)}) != 0;
        return on ? change(old) : old;
    };
}

std::set<std::pair<int16_t, int16_t>> diagonal(int16_t length, int16_t row_step) {
    std::set<std::pair<int16_t, int16_t>> points;
    for (int16_t i = 0; i < length; ++i)
        points.insert({static_cast<int16_t>(i * row_step), i});
    return points;
}

const auto set1 = [](int16_t) -> int16_t { return 1; };
const auto set0 = [](int16_t) -> int16_t { return 0; };
const auto flip = [](int16_t old) -> int16_t { return old ^ 1; };
const auto keep = [](int16_t old) -> int16_t { return old; };

class CgaTest : public ::testing::Test {
  protected:
    void enter(VideoMode mode) {
        PcSettings settings;
        settings.vga = false;
        settings.cga = true;
        pc_power_on(settings);
        gfx_set_mode(mode);
    }

    // Both banks full of mixed bits, so that a stray change shows wherever it lands.
    static void scribble() {
        uint32_t seed = 12345;
        for (uint16_t offset = 0; offset < 0x4000; ++offset) {
            seed = seed * 1103515245 + 12345;
            pc_poke(CGA_SEGMENT, offset, static_cast<uint8_t>(seed >> 16));
        }
    }

    static std::vector<int16_t> picture(int16_t bits) {
        std::vector<int16_t> pixels;
        for (int16_t row = 0; row < screen_height; ++row)
            for (int16_t col = 0; col < screen_width; ++col)
                pixels.push_back(cga_pixel(row, col, bits));
        return pixels;
    }

    static void check(const DrawCase& c, int16_t bits) {
        SCOPED_TRACE(c.name);
        scribble();
        const std::vector<int16_t> before = picture(bits);
        c.draw();
        const std::vector<int16_t> after = picture(bits);
        int wrong = 0;
        for (int16_t row = 0; row < screen_height; ++row)
            for (int16_t col = 0; col < screen_width; ++col) {
                const size_t i = static_cast<size_t>(row * screen_width + col);
                const int16_t want = c.expect(row, col, before[i]);
                if (after[i] != want && ++wrong <= 5)
                    ADD_FAILURE() << "pixel (" << row << ", " << col << ") is " << after[i]
                                  << ", expected " << want;
            }
        EXPECT_EQ(wrong, 0);
    }
};

TEST_F(CgaTest, TwoColourCallsChangeExactlyTheirPixels) {
    enter(6);
    const DrawCase cases[] = {
        {"run inside one byte", [] { gfx_fill_rect(10, 3, 10, 5, 1, OP_REPLACE); },
         inside(10, 3, 10, 5, set1)},
        {"run inside one byte in colour 0", [] { gfx_fill_rect(11, 9, 11, 14, 0, OP_REPLACE); },
         inside(11, 9, 11, 14, set0)},
        {"run from a multiple of 8 touches its first byte once",
         [] { gfx_fill_rect(12, 16, 12, 40, 1, OP_XOR); }, inside(12, 16, 12, 40, flip)},
        {"run across the row from inside a byte", [] { gfx_fill_rect(13, 5, 13, 634, 1, OP_XOR); },
         inside(13, 5, 13, 634, flip)},
        {"fill with the corners reversed, over both banks",
         [] { gfx_fill_rect(20, 100, 15, 90, 1, OP_XOR); }, inside(15, 90, 20, 100, flip)},
        {"fill of the whole screen", [] { gfx_fill_rect(0, 0, 199, 639, 1, OP_XOR); },
         inside(0, 0, 199, 639, flip)},
        {"colour 7 plots as 1", [] { gfx_plot(50, 77, 7, OP_REPLACE); },
         inside(50, 77, 50, 77, set1)},
        {"colour 7 fills as 1", [] { gfx_fill_rect(51, 3, 52, 20, 7, OP_XOR); },
         inside(51, 3, 52, 20, flip)},
        {"colour 7 draws lines as 1", [] { gfx_line(60, 30, 65, 33, 7, OP_XOR); },
         at_points(60, 30, {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 2}, {5, 3}}, flip)},
        {"AND with colour 0 clears one pixel", [] { gfx_plot(70, 13, 0, OP_AND); },
         inside(70, 13, 70, 13, set0)},
        {"AND with colour 1 changes nothing", [] { gfx_fill_rect(70, 0, 80, 639, 1, OP_AND); },
         inside(70, 0, 80, 639, keep)},
        {"AND fill clears only the rectangle", [] { gfx_fill_rect(71, 3, 74, 29, 0, OP_AND); },
         inside(71, 3, 74, 29, set0)},
        {"AND run inside one byte", [] { gfx_line(75, 10, 75, 12, 0, OP_AND); },
         inside(75, 10, 75, 12, set0)},
        {"AND vertical line", [] { gfx_line(91, 7, 95, 7, 0, OP_AND); },
         inside(91, 7, 95, 7, set0)},
        {"OR fill", [] { gfx_fill_rect(100, 1, 103, 14, 1, OP_OR); },
         inside(100, 1, 103, 14, set1)},
        {"OR with colour 0 changes nothing", [] { gfx_fill_rect(100, 1, 103, 14, 0, OP_OR); },
         inside(100, 1, 103, 14, keep)},
        {"vertical line from an odd row", [] { gfx_line(3, 5, 8, 5, 1, OP_XOR); },
         inside(3, 5, 8, 5, flip)},
        {"vertical line drawn upwards", [] { gfx_line(9, 6, 2, 6, 1, OP_XOR); },
         inside(2, 6, 9, 6, flip)},
        {"diagonal down to the right", [] { gfx_line(101, 200, 110, 209, 1, OP_XOR); },
         at_points(101, 200, diagonal(10, 1), flip)},
        {"diagonal up to the right from an odd row",
         [] { gfx_line(121, 300, 112, 309, 1, OP_XOR); },
         at_points(121, 300, diagonal(10, -1), flip)},
        {"end points given right to left", [] { gfx_line(112, 409, 121, 400, 1, OP_XOR); },
         at_points(121, 400, diagonal(10, -1), flip)},
        {"shallow line", [] { gfx_line(130, 10, 132, 16, 1, OP_XOR); },
         at_points(130, 10, {{0, 0}, {0, 1}, {1, 2}, {1, 3}, {1, 4}, {2, 5}, {2, 6}}, flip)},
        {"steep line", [] { gfx_line(140, 10, 146, 12, 1, OP_XOR); },
         at_points(140, 10, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 1}, {5, 2}, {6, 2}}, flip)},
        {"steep line upwards", [] { gfx_line(156, 10, 150, 12, 1, OP_REPLACE); },
         at_points(156, 10, {{0, 0}, {-1, 0}, {-2, 1}, {-3, 1}, {-4, 1}, {-5, 2}, {-6, 2}}, set1)},
        {"line whose error term reaches zero", [] { gfx_line(170, 20, 171, 22, 1, OP_XOR); },
         at_points(170, 20, {{0, 0}, {1, 1}, {1, 2}}, flip)},
        {"line crossing a byte boundary", [] { gfx_line(160, 5, 161, 10, 0, OP_REPLACE); },
         at_points(160, 5, {{0, 0}, {0, 1}, {0, 2}, {1, 3}, {1, 4}, {1, 5}}, set0)},
    };
    for (const DrawCase& c : cases)
        check(c, 1);
}

TEST_F(CgaTest, TwoColourPixelReadGivesTheBit) {
    enter(6);
    scribble();
    for (int16_t row : {0, 1, 98, 199})
        for (int16_t col : {0, 7, 8, 333, 639})
            EXPECT_EQ(gfx_get_pixel(row, col), cga_pixel(row, col, 1)) << row << ", " << col;
}

// An image with its spare bits set, so that writing them would show.
std::vector<uint8_t> test_image(int16_t height, int16_t width) {
    std::vector<uint8_t> image(static_cast<size_t>(height * ((width - 1) / 8 + 1)));
    for (size_t i = 0; i < image.size(); ++i)
        image[i] = static_cast<uint8_t>(0x5A ^ (i * 29));
    return image;
}

int16_t image_pixel(const std::vector<uint8_t>& image, int16_t width, int16_t row, int16_t col) {
    const size_t byte = static_cast<size_t>(row * ((width - 1) / 8 + 1) + col / 8);
    return image[byte] >> (7 - col % 8) & 1;
}

TEST_F(CgaTest, TwoColourImagePutChangesOnlyTheBlock) {
    enter(6);
    struct Block {
        int16_t row, col, height, width;
    };
    for (const Block b : {Block{33, 171, 4, 13}, Block{40, 171, 3, 16}, Block{41, 3, 5, 2},
                          Block{7, 64, 2, 24}, Block{9, 623, 3, 9}}) {
        const std::vector<uint8_t> image = test_image(b.height, b.width);
        const DrawCase c = {"image put",
                            [&] { gfx_put_image(b.row, b.col, b.height, b.width, image.data()); },
                            [&](int16_t row, int16_t col, int16_t old) -> int16_t {
                                const int16_t r = static_cast<int16_t>(row - b.row);
                                const int16_t i = static_cast<int16_t>(col - b.col);
                                if (r < 0 || r >= b.height || i < 0 || i >= b.width) return old;
                                return image_pixel(image, b.width, r, i);
                            }};
        SCOPED_TRACE(testing::Message() << "block at " << b.row << ", " << b.col);
        check(c, 1);
    }
}

TEST_F(CgaTest, TwoColourImageGetKeepsTheScreenInItsSpareBits) {
    enter(6);
    scribble();
    for (const int16_t col : {259, 256, 0, 621}) {
        uint8_t image[2 * 5];
        gfx_get_image(41, col, 5, 12, image);
        for (int16_t r = 0; r < 5; ++r)
            for (int16_t i = 0; i < 16; ++i)
                ASSERT_EQ(image[r * 2 + i / 8] >> (7 - i % 8) & 1,
                          cga_pixel(static_cast<int16_t>(41 + r), static_cast<int16_t>(col + i), 1))
                    << "column " << col << ", image row " << r << ", bit " << i;
    }
}

TEST_F(CgaTest, FourColourCallsChangeExactlyTheirPixels) {
    enter(4);
    const auto paint = [](int16_t colour) {
        return [colour](int16_t) -> int16_t { return colour; };
    };
    const auto flip3 = [](int16_t old) -> int16_t { return old ^ 3; };
    const DrawCase cases[] = {
        {"each colour in its two bits",
         [] {
             for (int16_t c = 0; c < 4; ++c)
                 gfx_plot(1, c, c, OP_REPLACE);
         },
         [](int16_t row, int16_t col, int16_t old) -> int16_t {
             return row == 1 && col < 4 ? col : old;
         }},
        {"colour 6 plots as 2", [] { gfx_plot(3, 9, 6, OP_REPLACE); },
         inside(3, 9, 3, 9, paint(2))},
        {"run inside one byte", [] { gfx_fill_rect(10, 1, 10, 2, 2, OP_REPLACE); },
         inside(10, 1, 10, 2, paint(2))},
        {"run from a multiple of 4", [] { gfx_fill_rect(11, 8, 11, 21, 3, OP_XOR); },
         inside(11, 8, 11, 21, flip3)},
        {"fill over both banks from inside a byte",
         [] { gfx_fill_rect(17, 313, 12, 3, 1, OP_REPLACE); }, inside(12, 3, 17, 313, paint(1))},
        {"AND keeps the colour's bits only", [] { gfx_fill_rect(20, 5, 22, 30, 1, OP_AND); },
         inside(20, 5, 22, 30, [](int16_t old) -> int16_t { return old & 1; })},
        {"OR", [] { gfx_plot(23, 6, 2, OP_OR); },
         inside(23, 6, 23, 6, [](int16_t old) -> int16_t { return old | 2; })},
        {"vertical line from an odd row", [] { gfx_line(31, 7, 36, 7, 3, OP_XOR); },
         inside(31, 7, 36, 7, flip3)},
        {"diagonal up over byte boundaries", [] { gfx_line(49, 2, 40, 11, 3, OP_XOR); },
         at_points(49, 2, diagonal(10, -1), flip3)},
    };
    for (const DrawCase& c : cases)
        check(c, 2);
}

TEST_F(CgaTest, FourColourImagesHoldTwoBitsAPixel) {
    enter(4);
    scribble();
    // Six pixels from column 5: twelve bits from bit column 10, two bytes a row.
    uint8_t image[2 * 3];
    gfx_get_image(21, 5, 3, 6, image);
    for (int16_t r = 0; r < 3; ++r)
        for (int16_t i = 0; i < 8; ++i)
            ASSERT_EQ(image[r * 2 + i / 4] >> (2 * (3 - i % 4)) & 3,
                      cga_pixel(static_cast<int16_t>(21 + r), static_cast<int16_t>(5 + i), 2))
                << "image row " << r << ", pixel " << i;

    const std::vector<int16_t> before = picture(2);
    const uint8_t put[2 * 3] = {0x1B, 0xFF, 0xE4, 0xFF, 0x00, 0xFF};
    gfx_put_image(30, 5, 3, 6, put);
    const std::vector<int16_t> after = picture(2);
    for (int16_t row = 0; row < 200; ++row)
        for (int16_t col = 0; col < 320; ++col) {
            const int16_t r = static_cast<int16_t>(row - 30), i = static_cast<int16_t>(col - 5);
            const bool in = r >= 0 && r < 3 && i >= 0 && i < 6;
            const int16_t want =
                in ? static_cast<int16_t>(put[r * 2 + i / 4] >> (2 * (3 - i % 4)) & 3)
                   : before[static_cast<size_t>(row * 320 + col)];
            ASSERT_EQ(after[static_cast<size_t>(row * 320 + col)], want) << row << ", " << col;
        }
}

} // namespace
