// Memory images: block copies, overlays and composites change exactly the pixels of the block,
// at every bit offset, and discs come out in every plane.
#include "gfx/image.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

int bit(const std::vector<uint8_t>& plane, int width, int r, int c) {
    return (plane[size_t(r * row_bytes(int16_t(width)) + c / 8)] >> (7 - c % 8)) & 1;
}

std::vector<uint8_t> random_plane(int height, int width, uint32_t seed) {
    std::mt19937 random(seed);
    std::vector<uint8_t> plane(size_t(height * row_bytes(int16_t(width))));
    for (uint8_t& byte : plane)
        byte = uint8_t(random());
    return plane;
}

// The big plane the blocks are cut from: 45 pixels wide, so its rows end inside a byte.
constexpr int PLANE_W = 45, PLANE_H = 9;

TEST(ImageBlocks, ExtractCopiesTheBlockAndInsertPutsItBack) {
    for (int width = 1; width <= 20; width++) {
        for (int col = 0; col + width <= PLANE_W; col++) {
            SCOPED_TRACE(testing::Message() << "width " << width << " at column " << col);
            int row = 2, height = 5;
            std::vector<uint8_t> plane = random_plane(PLANE_H, PLANE_W, uint32_t(width * 64 + col));
            std::vector<uint8_t> block(size_t(height * row_bytes(int16_t(width))));
            image_extract({int16_t(row), int16_t(col), int16_t(height), int16_t(width)},
                          block.data(), plane.data(), PLANE_W);
            for (int r = 0; r < height; r++)
                for (int c = 0; c < width; c++)
                    ASSERT_EQ(bit(block, width, r, c), bit(plane, PLANE_W, row + r, col + c));

            std::vector<uint8_t> other = random_plane(PLANE_H, PLANE_W, 99);
            std::vector<uint8_t> expected = other;
            for (int r = 0; r < height; r++)
                for (int c = 0; c < width; c++) {
                    size_t at = size_t((row + r) * row_bytes(PLANE_W) + (col + c) / 8);
                    auto mask = uint8_t(0x80 >> ((col + c) % 8));
                    expected[at] =
                        bit(block, width, r, c) ? expected[at] | mask : expected[at] & ~mask;
                }
            image_insert({int16_t(row), int16_t(col), int16_t(height), int16_t(width)},
                         block.data(), other.data(), PLANE_W);
            ASSERT_EQ(other, expected);

            std::vector<uint8_t> restored = plane;
            image_insert({int16_t(row), int16_t(col), int16_t(height), int16_t(width)},
                         block.data(), restored.data(), PLANE_W);
            ASSERT_EQ(restored, plane);
        }
    }
}

TEST(ImageBlocks, AlignedBlocksAreByteCopies) {
    std::vector<uint8_t> plane = random_plane(4, 32, 5);
    std::vector<uint8_t> block(4);
    image_extract({1, 8, 2, 16}, block.data(), plane.data(), 32);
    EXPECT_EQ(block, (std::vector<uint8_t>{plane[5], plane[6], plane[9], plane[10]}));
}

TEST(ImageBlocks, TwoPixelsAtTheLastBitChangeOneBitInEachOfTwoBytes) {
    std::vector<uint8_t> plane(4, 0x00);
    const uint8_t block[] = {0xC0};
    image_insert({0, 15, 1, 2}, block, plane.data(), 32);
    EXPECT_EQ(plane, (std::vector<uint8_t>{0x00, 0x01, 0x80, 0x00}));
}

TEST(ImageBlocks, OverlayKeepsUnderMaskOnesAndSetsUnderDataOnes) {
    for (int width : {1, 3, 8, 11, 20}) {
        for (int col = 0; col < 8; col++) {
            SCOPED_TRACE(testing::Message() << "width " << width << " at column " << col);
            int row = 1, height = 4;
            std::vector<uint8_t> plane = random_plane(PLANE_H, PLANE_W, uint32_t(col));
            std::vector<uint8_t> mask = random_plane(height, width, 11);
            std::vector<uint8_t> data = random_plane(height, width, 12);
            std::vector<uint8_t> expected = plane;
            for (int r = 0; r < height; r++)
                for (int c = 0; c < width; c++) {
                    size_t at = size_t((row + r) * row_bytes(PLANE_W) + (col + c) / 8);
                    auto one = uint8_t(0x80 >> ((col + c) % 8));
                    int d = (bit(plane, PLANE_W, row + r, col + c) & bit(mask, width, r, c)) |
                            bit(data, width, r, c);
                    expected[at] = d ? expected[at] | one : expected[at] & ~one;
                }
            image_overlay({int16_t(row), int16_t(col), int16_t(height), int16_t(width)},
                          mask.data(), data.data(), plane.data(), PLANE_W);
            ASSERT_EQ(plane, expected);
        }
    }
}

TEST(ImageBlocks, OverlayOfAllOnesMaskKeepsAndAllZerosClears) {
    std::vector<uint8_t> ones(6, 0xFF), zeros(6, 0x00);
    std::vector<uint8_t> plane(16, 0xFF);
    image_overlay({1, 3, 3, 10}, ones.data(), zeros.data(), plane.data(), 32);
    EXPECT_EQ(plane, std::vector<uint8_t>(16, 0xFF));
    image_overlay({1, 3, 3, 10}, zeros.data(), zeros.data(), plane.data(), 32);
    EXPECT_EQ(plane, (std::vector<uint8_t>{0xFF, 0xFF, 0xFF, 0xFF, 0xE0, 0x07, 0xFF, 0xFF, 0xE0,
                                           0x07, 0xFF, 0xFF, 0xE0, 0x07, 0xFF, 0xFF}));
}

TEST(ImageComposite, MaskClearsDataSetsAllPlanes) {
    const uint8_t source[] = {0x12, 0x34, 0x56, 0x78};
    const uint8_t mask[] = {0xF0, 0x00};
    const uint8_t data[] = {0x0C, 0x81};
    uint8_t out[4];
    image_composite(out, source, mask, data, 2, 2);
    EXPECT_EQ(out[0], 0x0E);
    EXPECT_EQ(out[1], 0xB5);
    EXPECT_EQ(out[2], 0x0E);
    EXPECT_EQ(out[3], 0xF9);
    const uint8_t none[] = {0, 0};
    image_composite(out, source, none, none, 2, 2);
    EXPECT_EQ(std::vector<uint8_t>(out, out + 4), std::vector<uint8_t>(source, source + 4));
}

TEST(ImagePlane, PlotAndSpanSetAndClearBits) {
    std::vector<uint8_t> plane(6, 0x00);
    image_plane_span(1, 5, 24, plane.data(), 0x101, 12);
    EXPECT_EQ(plane, (std::vector<uint8_t>{0, 0, 0, 0x07, 0xFF, 0x80}));
    image_plane_plot(1, 8, 24, plane.data(), 0);
    image_plane_span(1, 14, 24, plane.data(), 0x100, 2);
    EXPECT_EQ(plane, (std::vector<uint8_t>{0, 0, 0, 0x07, 0x7C, 0x80}));
}

// The colour of pixel (r, c) of a four-plane image of width 16.
int disc_colour(const std::vector<uint8_t>& image, int height, int r, int c) {
    int colour = 0;
    for (int p = 0; p < 4; p++)
        colour = colour << 1 | ((image[size_t((p * height + r) * 2 + c / 8)] >> (7 - c % 8)) & 1);
    return colour;
}

TEST(ImageDisc, FillsEveryPlaneWithEdgeFromTheOutsideIn) {
    const int height = 13;
    std::vector<uint8_t> image(size_t(4 * height * 2), 0x00);
    image_disc({6, 7, 10, 10}, 9, 6, {image.data(), 16, height, 4});
    // Half-widths from the centre row outwards, the outermost pixels of the rows in the edge
    // colour: one at each end, and the whole row at the poles.
    const int half[] = {5, 5, 5, 4, 3, 2};
    const int edge_run[] = {1, 1, 1, 1, 1, 5};
    for (int r = 0; r < height; r++) {
        int dr = std::abs(r - 6);
        for (int c = 0; c < 16; c++) {
            int dc = std::abs(c - 7);
            int expected = dr > 5 || dc > half[dr] ? 0 : dc > half[dr] - edge_run[dr] ? 9 : 6;
            ASSERT_EQ(disc_colour(image, height, r, c), expected) << r << ", " << c;
        }
    }
    // Colour 9 is the first and the last plane of the image, fill colour 6 the middle two.
    auto centre_row = [&](int p) {
        return std::vector<uint8_t>{image[size_t((p * height + 6) * 2)],
                                    image[size_t((p * height + 6) * 2 + 1)]};
    };
    EXPECT_EQ(centre_row(0), (std::vector<uint8_t>{0x20, 0x08}));
    EXPECT_EQ(centre_row(3), (std::vector<uint8_t>{0x20, 0x08}));
    EXPECT_EQ(centre_row(1), (std::vector<uint8_t>{0x1F, 0xF0}));
}

} // namespace
