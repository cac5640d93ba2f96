// The goldens' own reading, writing and counting: a picture comes back from its small file
// exactly, and every differing pixel is counted, so that a golden comparison can fail.
#include "test_paths.h"
#include "tools/golden_png.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

std::string scratch(const std::string& name) {
    return (test_output("golden_png") / name).string();
}

TEST(GoldenPng, EveryPictureComesBackExactlyWhateverItsColours) {
    const struct {
        const char* name;
        int colours; // distinct colours in the picture
    } cases[] = {{"two", 2}, {"four", 4}, {"sixteen", 16}, {"palette", 256}, {"rgb", 300}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int width = 37, height = 11;
        std::vector<uint32_t> pixels(width * height);
        for (size_t i = 0; i < pixels.size(); ++i)
            pixels[i] = uint32_t(i % c.colours) * 0x010203u % 0x1000000u ^ 0x00A05000u;
        const std::string path = scratch(std::string(c.name) + ".png");
        ASSERT_TRUE(golden_png_write(path, width, height, pixels.data()));
        GoldenPicture back;
        ASSERT_TRUE(golden_png_read(path, back));
        EXPECT_EQ(golden_png_differences(back, width, height, pixels.data()), 0);
    }
}

TEST(GoldenPng, CountsEachDifferingPixelAndTellsADifferentSize) {
    GoldenPicture golden;
    golden.width = 4;
    golden.height = 2;
    golden.pixels = {0, 1, 2, 3, 4, 5, 6, 7};
    const struct {
        int width, height;
        std::vector<uint32_t> pixels;
        long expected;
    } cases[] = {
        {4, 2, {0, 1, 2, 3, 4, 5, 6, 7}, 0},
        {4, 2, {0, 1, 2, 3, 4, 5, 6, 0x010007}, 1},
        {4, 2, {7, 6, 5, 4, 3, 2, 1, 0}, 8},
        {4, 2, {0xFF000000, 1, 2, 3, 4, 5, 6, 7}, 0}, // the byte above the colour is not seen
        {2, 4, {0, 1, 2, 3, 4, 5, 6, 7}, -1},
        {4, 1, {0, 1, 2, 3}, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(golden_png_differences(golden, c.width, c.height, c.pixels.data()), c.expected)
            << c.width << " x " << c.height;
}

TEST(GoldenPng, AMissingOrBrokenFileIsNotRead) {
    GoldenPicture picture;
    EXPECT_FALSE(golden_png_read(scratch("no-such.png"), picture));
    const std::string broken = scratch("broken.png");
    std::FILE* f = std::fopen(broken.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fputs("\x89PNG\r\n\x1a\n not a picture", f);
    std::fclose(f);
    EXPECT_FALSE(golden_png_read(broken, picture));
}

} // namespace
