// The Hercules driver: entering graphics on the card's ports, the four-bank page layout with
// its row stepping, and the two pages.
#include "gfx/gfx.h"
#include "gfx/hercules/hercules.h"
#include "pc/machine.h"
#include "pc/pc.h"
#include "pc/video.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

namespace {

constexpr uint16_t PAGE0 = 0xB000, PAGE1 = 0xB800;
constexpr uint16_t PAGE_BYTES = 0x8000;

uint16_t herc_offset(int16_t row, int16_t col) {
    return static_cast<uint16_t>((row % 4) * 0x2000 + (row / 4) * 90 + col / 8);
}

void scribble(uint16_t segment) {
    for (uint32_t offset = 0; offset < PAGE_BYTES; ++offset)
        pc_poke(segment, static_cast<uint16_t>(offset),
                static_cast<uint8_t>(offset * 7 + (offset >> 9)));
}

int16_t page_is_zero(uint16_t segment) {
    for (uint32_t offset = 0; offset < PAGE_BYTES; ++offset)
        if (pc_peek(segment, static_cast<uint16_t>(offset)) != 0) return 0;
    return 1;
}

class HerculesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        PcSettings settings;
        settings.vga = false;
        settings.hercules = true;
        pc_power_on(settings);
        gfx_set_mode(0);
    }
};

TEST(HerculesModeTest, FreshModeZeroIsClearPageZeroShownAndDrawnOn) {
    PcSettings settings;
    settings.vga = false;
    settings.hercules = true;
    pc_power_on(settings);
    scribble(PAGE0);
    scribble(PAGE1);
    herc_set_draw_page(1);
    gfx_set_mode(0);

    EXPECT_EQ(screen_width, 720);
    EXPECT_EQ(screen_height, 348);
    EXPECT_EQ(colour_mask, 1);
    EXPECT_TRUE(page_is_zero(PAGE0));
    EXPECT_EQ(herc_draw_segment, PAGE0);
    EXPECT_TRUE(video_hercules_graphics_shown());

    const uint8_t page1_first = pc_peek(PAGE1, 0);
    gfx_plot(0, 0, 1, OP_REPLACE);
    EXPECT_EQ(pc_peek(PAGE0, 0), 0x80);
    EXPECT_EQ(pc_peek(PAGE1, 0), page1_first);

    PcPicture picture;
    video_picture(picture, false);
    ASSERT_EQ(picture.width, 720);
    ASSERT_EQ(picture.height, 348);
    EXPECT_TRUE(picture.monochrome);
    EXPECT_NE(picture.pixels[0], picture.pixels[1]);
    EXPECT_EQ(picture.pixels[1], picture.pixels[720 * 348 - 1]);
}

// Drawn on a clear page, each call must leave exactly these bytes set and every other one zero.
struct Landing {
    const char* name;
    std::function<void()> draw;
    std::vector<std::pair<uint16_t, uint8_t>> bytes;
};

TEST_F(HerculesTest, RowsLandInTheirBanks) {
    const uint8_t image[2] = {0xA5, 0x5A};
    const Landing cases[] = {
        {"row 3 to row 4 downwards",
         [] { gfx_line(3, 100, 4, 100, 1, OP_REPLACE); },
         {{0x6000 + 12, 0x08}, {90 + 12, 0x08}}},
        {"row 4 to row 3 upwards",
         [] { gfx_line(4, 100, 3, 101, 1, OP_REPLACE); },
         {{90 + 12, 0x08}, {0x6000 + 12, 0x04}}},
        {"up through all four banks",
         [] { gfx_line(9, 0, 6, 3, 1, OP_REPLACE); },
         {{0x2000 + 180, 0x80}, {180, 0x40}, {0x6000 + 90, 0x20}, {0x4000 + 90, 0x10}}},
        {"down through all four banks",
         [] { gfx_line(2, 8, 5, 11, 1, OP_REPLACE); },
         {{0x4000 + 1, 0x80}, {0x6000 + 1, 0x40}, {90 + 1, 0x20}, {0x2000 + 90 + 1, 0x10}}},
        {"the last row",
         [] { gfx_plot(347, 719, 1, OP_REPLACE); },
         {{0x6000 + 86 * 90 + 89, 0x01}}},
        {"fill over a bank wrap",
         [] { gfx_fill_rect(5, 7, 2, 0, 1, OP_REPLACE); },
         {{0x4000, 0xFF}, {0x6000, 0xFF}, {90, 0xFF}, {0x2000 + 90, 0xFF}}},
        {"image over a bank wrap",
         [&] { gfx_put_image(3, 16, 2, 8, image); },
         {{0x6000 + 2, 0xA5}, {90 + 2, 0x5A}}},
        {"image at the bottom right",
         [&] { gfx_put_image(346, 712, 2, 8, image); },
         {{0x4000 + 86 * 90 + 89, 0xA5}, {0x6000 + 86 * 90 + 89, 0x5A}}},
        {"run at the right edge",
         [] { gfx_line(345, 719, 345, 700, 1, OP_REPLACE); },
         {{0x2000 + 86 * 90 + 87, 0x0F},
          {0x2000 + 86 * 90 + 88, 0xFF},
          {0x2000 + 86 * 90 + 89, 0xFF}}},
    };
    for (const Landing& c : cases) {
        SCOPED_TRACE(c.name);
        herc_clear_page();
        c.draw();
        std::vector<uint8_t> want(PAGE_BYTES, 0);
        for (const auto& [offset, value] : c.bytes)
            want[offset] = value;
        for (uint32_t offset = 0; offset < PAGE_BYTES; ++offset)
            ASSERT_EQ(pc_peek(PAGE0, static_cast<uint16_t>(offset)), want[offset])
                << "offset " << std::hex << offset;
    }
}

TEST_F(HerculesTest, BeyondTheCgaScreenTheCallsKeepTheirPixels) {
    scribble(PAGE0);
    std::vector<uint8_t> before(PAGE_BYTES);
    for (uint32_t offset = 0; offset < PAGE_BYTES; ++offset)
        before[offset] = pc_peek(PAGE0, static_cast<uint16_t>(offset));
    uint8_t image[3 * 7];
    gfx_get_image(300, 699, 7, 20, image);

    gfx_fill_rect(190, 633, 347, 719, 1, OP_XOR);
    gfx_put_image(300, 699, 7, 20, image);
    gfx_fill_rect(190, 633, 347, 719, 1, OP_XOR);

    for (int16_t row = 0; row < 348; ++row)
        for (int16_t col = 0; col < 720; ++col) {
            const uint16_t offset = herc_offset(row, col);
            const int16_t was = before[offset] >> (7 - col % 8) & 1;
            const bool in_image = row >= 300 && row < 307 && col >= 699 && col < 719;
            const bool in_fill = row >= 190 && col >= 633;
            ASSERT_EQ(gfx_get_pixel(row, col), in_image && in_fill ? was ^ 1 : was)
                << row << ", " << col;
        }
}

TEST_F(HerculesTest, PagesDrawShowAndCopy) {
    gfx_set_draw_page(1);
    EXPECT_EQ(herc_draw_segment, PAGE1);
    herc_clear_page();
    gfx_fill_rect(0, 0, 1, 15, 1, OP_REPLACE);
    EXPECT_EQ(pc_peek(PAGE1, 0x2000 + 1), 0xFF);
    EXPECT_TRUE(page_is_zero(PAGE0));

    PcPicture picture;
    video_picture(picture, false);
    const uint32_t dark = picture.pixels[0];
    gfx_set_show_page(1);
    video_picture(picture, false);
    EXPECT_NE(picture.pixels[720 + 15], dark);
    EXPECT_EQ(picture.pixels[16], dark);
    gfx_set_show_page(0);
    video_picture(picture, false);
    EXPECT_EQ(picture.pixels[720 + 15], dark);

    gfx_copy_page();
    for (uint32_t offset = 0; offset < PAGE_BYTES; ++offset)
        ASSERT_EQ(pc_peek(PAGE0, static_cast<uint16_t>(offset)),
                  pc_peek(PAGE1, static_cast<uint16_t>(offset)));
    gfx_set_draw_page(0);
    EXPECT_EQ(herc_draw_segment, PAGE0);
    EXPECT_EQ(gfx_get_pixel(1, 15), 1);
}

} // namespace
